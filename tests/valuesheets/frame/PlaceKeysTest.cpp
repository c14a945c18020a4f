#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include "core/widgets/FieldKeys.h"
#include "valuesheets/aaghs/AAGHS.h"
#include "valuesheets/fyaa1/Fyaa1Fixture.h"

// The boxes of a sheet's place that are typed into: the ΦΥΑΑ sheets' streets and number and the
// land sheet's five location boxes, each key as the docked window gets it.

namespace {

using namespace Qt::StringLiterals;

class PlaceKeys : public Fyaa1Fixture {};

TEST_F(PlaceKeys, LatinKeysTypeGreekCapitalsAndEnterMovesOnTypingNothing) {
    auto fyaa = NewSheet(); // a street of the place: its road groups shown
    Core().CurAaghs.Clear();
    TfiAAGHS land;
    land.setObjectName(u"fiAAGHS"_s);
    const struct {
        SheetFrame* form;
        const char* tabs;
        QStringList boxes;
    } forms[] = {
        {fyaa.get(),
         "PageControl",
         {u"edOdos1"_s, u"edNumber"_s, u"edOdos2"_s, u"edOdos3"_s, u"edOdos4"_s, u"edOdos5"_s,
          u"edOdos6"_s}},
        {&land,
         "PageControl",
         {u"edNomarxia"_s, u"edDimos"_s, u"edAdress"_s, u"edThesi"_s, u"edDimDiam"_s}},
    };
    // Both cases of a Latin key give the Greek capital on it (U Θ, C Ψ, W Σ); Greek
    // small and accented letters their capitals; digits, signs and q stay.
    const struct {
        const char16_t* typed;
        const char16_t* shown;
    } keys[] = {{u"12a", u"12Α"}, {u"ab c", u"ΑΒ Ψ"}, {u"Uq-w", u"Θq-Σ"}, {u"ήλ.", u"ΗΛ."}};
    for (const auto& f : forms) {
        InstallFieldKeys(f.form, f.form->HeldKeyRule()); // as the main window docks it
        ASSERT_TRUE(test::ShowActive(f.form));
        Box<QTabWidget>(f.form, QLatin1String(f.tabs))->setCurrentIndex(1);
        for (const QString& name : f.boxes) {
            auto* box = Box<QLineEdit>(f.form, name);
            EXPECT_FALSE(box->isReadOnly()) << name.toStdString();
            for (const auto& k : keys) {
                SCOPED_TRACE(name.toStdString() + " " + QString::fromUtf16(k.typed).toStdString());
                box->clear();
                box->setFocus();
                test::TypeText(box, QString::fromUtf16(k.typed));
                EXPECT_EQ(box->text(), QString::fromUtf16(k.shown));
                QTest::keyClick(box, Qt::Key_Return);
                EXPECT_NE(QApplication::focusWidget(), box) << "Enter moves on";
                EXPECT_EQ(box->text(), QString::fromUtf16(k.shown)) << "and types nothing";
            }
        }
        f.form->hide();
    }
}

} // namespace
