// The location tab of the ΦΥΑΑ sheets on a stand-in sheet, filled through its own buttons.
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <deque>
#include <functional>

#include "Shots.h"
#include "core/pickers/PickerForm.h"
#include "core/pickers/StringRows.h"
#include "core/records/FyaaLayout.h"
#include "core/state/CoreState.h"
#include "platform/base/ObjectNames.h"
#include "refdata/pickers/Dromlist.h"
#include "refdata/store/DBFiles.h"
#include "valuesheets/frame/FyaaLocation.h"

using namespace Qt::StringLiterals;

namespace shots {

namespace {

// The pickers answered in turn, as a user would answer them; any message is logged.
class PickerScript : public IPrompts {
public:
    using Step = std::function<int(QDialog&)>;
    // The constructor installs this object as the prompts handler, and the destructor puts the
    // office back. Its lifetime therefore bounds the script.
    explicit PickerScript(IPrompts& office) : office_(office) { SetPrompts(this); }
    ~PickerScript() override { SetPrompts(&office_); }
    void Then(Step step) { steps_.push_back(std::move(step)); }

    PromptResult Ask(PromptKind kind, const QString& text, PromptButtons buttons,
                     const QString& caption) override {
        // Messages are not scripted; they go straight on to the office.
        return office_.Ask(kind, text, buttons, caption);
    }
    // Each dialog takes the oldest queued step, in first-in, first-out order. Once the queue is
    // empty, dialogs go to the office as usual.
    int Exec(QDialog& dialog) override {
        if (steps_.empty())
            return office_.Exec(dialog);
        Step step = std::move(steps_.front());
        steps_.pop_front();
        return step(dialog);
    }

private:
    IPrompts& office_;
    std::deque<Step> steps_;
};

// A missing button is ignored.
void Press(QWidget* root, const QString& name) {
    if (auto* b = FindByName<QPushButton>(root, name))
        b->click();
}

} // namespace

void LocationShots(Camera& camera) {
    ShotOffice office(ShotOffice::ReferenceAndMaps);
    if (!office.Ready())
        return;
    TfiDBFiles files;
    // The valuation date is set before the tab is built.
    Core().CurPraxi.SetAxiesCalcDate(u"2018/12/31"_s);
    Core().CurFyaa.Clear();

    QWidget sheet;
    sheet.setObjectName(u"fiFYAA1"_s);
    sheet.setWindowTitle(u"(Εντυπο 1) Υπολογισμός Αξίας Κατοικίας - Διαμερίσματος"_s);
    auto* tab = new FyaaLocationTab(&sheet, 1, &sheet);
    sheet.resize(1366, 768);
    tab->resize(sheet.size());
    sheet.show();
    QTest::qWait(30);
    camera.Shoot(&sheet, "40-location-new.png");

    {
        // The script lives only inside these braces, so later dialogs reach the office again.
        PickerScript script(office);
        // The steps must be queued in the same order that the presses below open their dialogs.
        // This step selects the row whose first cell is "94"; if several match, the last one wins.
        script.Then([](QDialog& d) {
            auto& picker = dynamic_cast<PickerForm&>(d);
            for (int r = 0; r < picker.Rows().rowCount(); ++r) {
                if (picker.Cell(r, 0) == u"94"_s)
                    picker.SetCurrentRow(r);
            }
            Press(&d, u"btSelectDimo"_s);
            return d.result();
        });
        // The second step types a prefix into the street list's quick search and selects.
        script.Then([](QDialog& d) {
            auto& list = dynamic_cast<TfiDromList&>(d);
            list.Activate();
            FindByName<QLineEdit>(&d, u"edFastEdit"_s)->setText(u"ΑΝΘ"_s);
            Press(&d, u"btSelectDromo"_s);
            return d.result();
        });
        // This press opens the dialog that the first queued step answers.
        Press(&sheet, u"btGetDimo"_s);
        camera.Shoot(&sheet, "41-location-municipality.png");
        // This press opens the dialog that the second step answers.
        Press(&sheet, u"btGetMainOdo"_s);
        FindByName<QLineEdit>(&sheet, u"edNumber"_s)->setText(u"12"_s);
    }
    QTest::qWait(30);
    camera.Shoot(&sheet, "42-location-street-map.png");

    // A sheet reopened with its block: the streets, the periods and the block marked.
    RecordImage& image = Core().CurFyaa.image;
    // The tab's current state is copied into the image, so the additions below sit on top of what
    // was picked.
    tab->ToRecord(image);
    image.Set(FyaaLayout::OTCode, u"101"_s);
    image.Set(FyaaLayout::Odos(2), u"ΓΑΡΔΕΝΙΑΣ"_s);
    image.Set(FyaaLayout::Odos(3), u"ΒΙΟΛΕΤΑΣ"_s);
    // The flags are zero-filled to the field's size, with only positions 4 and 5 set.
    QByteArray flags(FyaaLayout::ProsopsFlags.size, '\0');
    flags[4] = 1;
    flags[5] = 1;
    image.Set(FyaaLayout::ProsopsFlags, flags);
    const char16_t* periods[3][8] = {
        {u"Α", u"1.400", u"1,000", u"Α1", u"0,8", u"1,2", u"0,95", u"1"},
        {u"Α", u"1.500", u"2,000", u"Α1", u"0,8", u"1,2", u"1", u"1"},
        {u"Α", u"1.550", u"2,000", u"Α1", u"0,8", u"1,2", u"1,025", u"1"}};
    // The loops read periods[e][b], so EditionCount must not exceed 3 and EditionBoxes must not
    // exceed 8.
    for (int e = 0; e < FyaaLayout::EditionCount; ++e) {
        for (int b = 0; b < FyaaLayout::EditionBoxes; ++b)
            image.Set(FyaaLayout::ZoneHistory(e, b), QString::fromUtf16(periods[e][b]));
    }
    // The tab is reloaded from the edited image before the zone column is applied.
    tab->FromRecord(image);
    tab->ApplyZoneYearColumn();
    tab->ShowLocationGroups();
    QTest::qWait(30);
    camera.Shoot(&sheet, "43-location-block.png");
    // The room the main window's dock gives a sheet at 1366 × 768.
    sheet.resize(1270, 515);
    tab->resize(sheet.size());
    QTest::qWait(30);
    camera.Shoot(&sheet, "44-location-block-docked-size.png");

    // A valuation date whose period lacks the block: the notice under the working values.
    Core().CurPraxi.SetAxiesCalcDate(u"2019/06/01"_s);
    // The third period's boxes are emptied, so the new date's period has no values for the block.
    for (int b = 0; b < FyaaLayout::EditionBoxes; ++b)
        image.Set(FyaaLayout::ZoneHistory(2, b), QString());
    tab->FromRecord(image);
    tab->ApplyZoneYearColumn();
    QTest::qWait(30);
    camera.Shoot(&sheet, "45-location-block-no-zone-price.png");
    sheet.close();
    // The shared state is reset so that later shots start clean.
    ResetCore();
}

} // namespace shots
