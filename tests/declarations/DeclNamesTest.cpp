#include <QMap>
#include <QTabBar>

#include "declarations/fma/FMA.h"
#include "declarations/gonikes/GONIKES.h"
#include "declarations/klir/KLIR.h"
#include "valuesheets/SheetFixture.h"

// Widgets are found by name, without regard to case: within a declaration no two share one.

namespace {

class DeclNames : public ActFixture {};

QStringList Repeated(const QWidget& form) {
    QMap<QString, int> seen;
    for (const QObject* child : form.findChildren<QObject*>()) {
        const QString name = child->objectName();
        // Qt names the parts of its own widgets (a tab bar's scroll buttons) alike in each.
        if (!name.isEmpty() && !name.startsWith(u"qt_"_s) &&
            !qobject_cast<const QTabBar*>(child->parent()))
            ++seen[name.toLower()];
    }
    QStringList repeated;
    for (auto it = seen.cbegin(); it != seen.cend(); ++it) {
        if (it.value() > 1)
            repeated << it.key();
    }
    return repeated;
}

TEST_F(DeclNames, NoTwoWidgetsOfADeclarationShareAName) {
    const std::pair<const char*, std::function<QWidget*()>> forms[] = {
        {"transfer", [] { return new TfiFMA; }},
        {"gift", [] { return new TfiGonikes; }},
        {"inheritance", [] { return new Tfiklironomies; }},
    };
    for (const auto& [kind, make] : forms) {
        std::unique_ptr<QWidget> form(make());
        EXPECT_EQ(Repeated(*form), QStringList()) << kind;
    }
}

} // namespace
