#include "DeclarationPages.h"

#include <mutex>

using namespace Qt::StringLiterals;

// The pages live in a static library, whose resources the linker drops unless something
// refers to them. Q_INIT_RESOURCE must be used outside any namespace.
static void InitDeclarationPages() {
    static std::once_flag once;
    std::call_once(once, [] { Q_INIT_RESOURCE(DeclarationPages); });
}

QString DeclarationPagePath(const QString& name) {
    InitDeclarationPages();
    return u":/pages/"_s + name + u".json"_s;
}
