#pragma once

#include <QStringList>
#include <memory>

#include "buildingsheets/frame/KapaSheetCalc.h"
#include "core/records/EntypaRecords.h"
#include "core/sheets/RecordBoxes.h"
#include "core/sheets/SheetFrame.h"
#include "core/sheets/SheetPart.h"
#include "core/sheets/SheetPrint.h"

class KapaLocationTab;
class SheetBoxes;

// A sheet description with its own last writing over the record.
template <class Sheet>
concept KapaFinished = requires(RecordImage& image) {
    Sheet::Finish(image);
};

// What tells one building sheet kind from another to the frame.
struct KapaKind {
    int kind = 0;         // 11 to 19
    QString name;         // "K1": the close question, the PDF and the A3 titles
    QString caption;      // the window's title
    QString defaultPrice; // edEkkinisi on a new sheet; empty for none
    const SheetPages<KapaRecord>& (*pages)() = nullptr;
    // The calculation tabs' names where they are not numbered on from TabSheet3.
    QStringList tabNames = {};
};

// The frame of the nine building sheets (Κ1 to Κ9): the sheet frame with the estimate's time in
// the header, the property tab after the persons, the record CurKapa saved in the act's
// "KAPA.db", the pages printed on A4 or A3. A sheet adds its box table's tabs and computes
// through CalculateSheet; the value's last part (each person's share) is the frame's.
//
// Keys: with Alt alone held, Enter, the arrows, PgUp, PgDn and Esc do nothing; otherwise (with
// Ctrl or Shift too) Enter and Down move to the next field and Up to the one before, the key
// consumed, so a combo box's choice stays; PgUp and PgDn change the tab wherever the focus is,
// round the ends; Esc closes.
//
// A tab chosen puts the focus on the tab bar, its tab framed, and no box: paging through a
// sheet leaves no box, so it computes nothing and changes nothing. From the bar Enter, Down and
// Tab go to the tab's first box, Up and Shift+Tab to its last. Leaving a check box computes but
// is no change; clicking one is.
class KapaFrame : public SheetFrame {
    Q_OBJECT
public:
    KapaLocationTab* Location() const { return location_; }
    HeldKeys HeldKeyRule() const override { return HeldKeys::AltAloneStops; }
    const KapaKind& Description() const { return kind_; }

protected:
    KapaFrame(const KapaKind& kind, QWidget* parent);

    // The sheet's box tabs (named as the kind says) and its value box (Sheet::ValueBox); the
    // valuation date's label goes on the tab that holds edAdeiaDate. Then the frame is finished.
    // Showing a tab computes nothing.
    // A sheet with a Finish (what it writes over the whole record once its value and the
    // persons' parts are in) runs it last on every save, as the act's recalculation does
    // (RecalcKapaRecord).
    template <class Sheet> void AddKapaTabs(SheetBoxes* boxes) {
        AddSheetTabs(boxes, Sheet::ValueBox);
        if constexpr (KapaFinished<Sheet>)
            AddFinish(&Sheet::Finish);
    }

    // A building sheet's Calculate: its calculation between its boxes with the starting price
    // and the valuation date (RunSheet, as the act's recalculation runs it), the value shown,
    // and the sheet's notice, if any, beside its value.
    template <class Sheet> void CalculateSheet(SheetBoxes& boxes) {
        QString notice;
        const double value = RunSheet<Sheet>(boxes, Common(), &notice);
        ShowValue(value);
        ShowValueNotice(notice);
    }

    // For a sheet whose boxes switch with the public auction's option (a check box of its
    // table): the option's captions, factors and the boxes only it enables (SheetBoxes::SetOption)
    // follow it once the tabs are built, on each click of it, before the computation the click
    // brings, and after every load, which computes nothing. Call before AddKapaTabs.
    void FollowAuction(SheetBoxes* boxes, const char* option);
    void Loaded() override;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void FocusChosenTab(int index) override;
    bool focusNextPrevChild(bool next) override;

private:
    KapaCommon Common() const;
    void AddSheetTabs(SheetBoxes* boxes, const char* valueBox);
    void AddFinish(void (*finish)(RecordImage&));
    void ShowAuctionBands();

    const KapaKind kind_;
    KapaLocationTab* location_;
    std::unique_ptr<SheetPart> finish_;
    SheetBoxes* auctionBoxes_ = nullptr;
    QString auctionOption_;
};

// The act's recalculation of a saved building sheet from its record, at the valuation date, as
// its window computes it after loading the record: the date stored, the sheet's calculation
// (RunSheet) with the stored starting price, its value, each person's part of it. Gives why
// the sheet has no value (the row is then kept as it was), empty when it has.
QString RecalcKapaValue(RecordBoxes& boxes, const char* valueBox, double value,
                        const QString& date);
KapaCommon KapaRecordCommon(RecordImage& image, const QString& date);
template <class Sheet> QString RecalcKapaRecord(SheetRecord& record, const QString& date) {
    const KapaCommon common = KapaRecordCommon(record.image, date);
    RecordBoxes boxes(Sheet::Boxes(), record.image);
    const double value = RunSheet<Sheet>(boxes, common);
    const QString reason = RecalcKapaValue(boxes, Sheet::ValueBox, value, date);
    if constexpr (KapaFinished<Sheet>)
        Sheet::Finish(record.image);
    return reason;
}
