#include "SheetPages.h"

#include <mutex>

using namespace Qt::StringLiterals;

// The pages live in a static library, whose resources the linker drops unless something
// refers to them. Q_INIT_RESOURCE must be used outside any namespace.
static void InitSheetPages() {
    static std::once_flag once;
    std::call_once(once, [] { Q_INIT_RESOURCE(SheetPages); });
}

QString SheetPagePath(const QString& name) {
    InitSheetPages();
    return u":/pages/"_s + name + u".json"_s;
}
