#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "refdata/zone/RefusedBoxes.h"
#include "refdata/zone/SqrFixture.h"

// The particular Σ.Ο. and Σ.Α.Ο. dialogs as the block dialog opens them, on blocks of
// municipalities whose particular rules the sample data lacks: a plot area that is no number
// stops «Αποδοχή» with its box's message alone, and neither the block dialog nor the zone
// working record takes anything.

using namespace Qt::StringLiterals;
using refusal::By;

namespace {

class RefusedInParticularDialogs : public sqrtest::SqrDialog {};

TEST_F(RefusedInParticularDialogs, APlotAreaThatIsNoNumberStopsAcceptance) {
    struct Row {
        const char* what;
        qint32 municipality;
        qint16 zoneCode;
        const char* zone;
        int so;
        const char* saoCode; // typed into the block dialog, or none
        const char* button;  // of the block dialog, opening the dialog
        const char* box;
        const char* text;
    };
    const Row rows[] = {
        {"special Σ.Ο., area in m²", 145, 14501, "Β", -5, nullptr, "btEidikoSO", "edSurfForSO",
         "5-0"},
        {"special Σ.Ο., whole m²", 10331, 20001, "Α", -2, nullptr, "btEidikoSO", "edSurfForSO",
         "12-3"},
        {"special Σ.Α.Ο. D1", 43, 4301, "Α", 70, "D1", "btEidikoSAO", "edTotalSurface", "5-0"},
    };
    const std::vector<refusal::Command> commands = {{By::Click, "btOk"}, {By::Enter, "btOk"}};
    for (const Row& r : rows)
        AddBlockOf(r.municipality, r.zoneCode, QString::fromUtf8(r.zone), r.so);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        test::ScriptedPrompts prompts;
        TfiSqr& d = Open(3, 1, 0, {}, r.municipality);
        ASSERT_EQ(d.ListedCount(), 1);
        GoToRow(0);
        ASSERT_TRUE(test::ShowActive(&d));
        if (r.saoCode)
            test::Find<QLineEdit>(&d, u"edSAO"_s)->setText(QLatin1String(r.saoCode));
        auto* button = test::Find<QPushButton>(&d, QLatin1String(r.button));
        ASSERT_FALSE(button->isHidden());
        const SqrTexts texts = d.Texts();
        const QByteArray work = Work().Image.bytes();
        prompts.OnDialog([&](QDialog& shown) {
            return refusal::RefusedInEachBox(shown, {r.box}, QString::fromUtf8(r.text), commands,
                                             prompts);
        });
        button->click();
        EXPECT_EQ(prompts.dialogsShown().size(), 1);
        EXPECT_EQ(d.Texts(), texts);
        EXPECT_EQ(Work().Image.bytes(), work);
        dialog.reset();
    }
}

} // namespace
