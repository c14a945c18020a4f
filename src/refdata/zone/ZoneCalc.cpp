/*
 * Works out a block's zone results from the frontage rows in ZoneWork's record image and the
 * engine values of ZoneEngine(), with IZoneHost answering for the dialog. CollectProsops packs the
 * ticked property frontages into the ProsopsSide list and ProsopsCount. ChooseFrontageZones then
 * stores a 1-based chosen slot for each ticked row, asking the position question on zone borders,
 * and ChooseResults writes the zone, price, SO and TSO of the winning row. CalcZoneCoefficients
 * fixes the order of all steps: first the SE step of the sheet kind, then, for kinds 1 to 3 only,
 * the SAO, T.O., Σ.Ο. and Κ steps, with the frontage marks altered for them and restored at the
 * end.
 */
#include "ZoneCalc.h"

#include <initializer_list>

#include "platform/base/TextCut.h"
#include "refdata/zone/EidikoSOCalc.h"
#include "refdata/zone/ZoneFlags.h"
#include "refdata/zone/ZoneValues.h"

using namespace Qt::StringLiterals;
using namespace zoneflags;

namespace {

TZoneWorkRec& Work() {
    return ZoneWork();
}

// A slot counts as empty only when it has no name, a zero price and a zero mark.
bool IsEmpty(const TZoneSlot& s) {
    return s.Name.isEmpty() && s.Price == 0 && s.Mark == 0;
}

// The slot of a row for a single zone, or for any zone while the user moves through the list.
int SingleZoneSlot(const TFrontageRow& r) {
    // Slot 0 is taken when the frontage slot is empty or slot 0 is linear; otherwise a linear
    // frontage wins, then the higher price, then the higher SE, and a full tie stays on 0.
    // Example: prices 1500 and 1800 give 1.
    const TZoneSlot& block = r.Slots[0];
    const TZoneSlot& front = r.Slots[1];
    if (IsEmpty(front) || block.Linear)
        return 0;
    if (front.Linear)
        return 1;
    if (front.Price != block.Price)
        return front.Price > block.Price ? 1 : 0;
    return front.SE > block.SE ? 1 : 0;
}

// The higher of the slots: by zone price, equal prices by SE (three equal prices by
// IndexOfMax3 of their SE); remaining ties to the earlier slot.
int HigherSlot(const TFrontageRow& r, std::initializer_list<int> slots, bool bySE) {
    const int* s = slots.begin();
    // IndexOfMax3 is 1-based, hence the -1 into the listed slots; e.g. slots {0,1,2} at one price
    // with SE 1.2, 1.5, 1.5 give 2, so slot 1.
    if (bySE && slots.size() == 3 && r.Slots[s[0]].Price == r.Slots[s[1]].Price &&
        r.Slots[s[1]].Price == r.Slots[s[2]].Price)
        return s[IndexOfMax3(r.Slots[s[0]].SE, r.Slots[s[1]].SE, r.Slots[s[2]].SE) - 1];
    // The loop first compares s[0] with itself, which never replaces it, so only a strictly higher
    // price, or a higher SE at an equal price, moves the choice.
    int best = s[0];
    for (const int c : slots) {
        const TZoneSlot& a = r.Slots[c];
        const TZoneSlot& b = r.Slots[best];
        if (a.Price > b.Price || (bySE && a.Price == b.Price && a.SE > b.SE))
            best = c;
    }
    return best;
}

// The slot a position answer chooses, or -1 for an answer that chooses none.
int SlotOfAnswer(const TFrontageRow& r, bool threeZones, int answer) {
    // Without a third zone the three answers compare by price, then by SE; with one, the six
    // answers compare by price alone, so equal prices keep slot 0. Example: answer 2 looks at
    // slots 0 and 2.
    if (!threeZones) {
        switch (answer) {
        case 1:
            return HigherSlot(r, {0, 1}, true);
        case 2:
            return HigherSlot(r, {0, 2}, true);
        case 3:
            return HigherSlot(r, {0, 1, 2}, true);
        default:
            return -1;
        }
    }
    switch (answer) {
    case 1:
        return HigherSlot(r, {0, 1}, false);
    case 2:
        return HigherSlot(r, {0, 2}, false);
    case 3:
        return HigherSlot(r, {0, 3}, false);
    case 4:
        return HigherSlot(r, {0, 1, 2}, false);
    case 5:
        return HigherSlot(r, {0, 2, 3}, false);
    case 6:
        return HigherSlot(r, {0, 1, 2, 3}, false);
    default:
        return -1;
    }
}

// Stored one higher, so that 0 in the image reads back in ChosenSlot as -1, no choice.
void SetChosen(int row, int slot) {
    Image().Set(LocationLayout::ChosenSlot(row), quint8(slot + 1));
}

// The label is cut to 12 characters after the suffix is added; WinRow is written only for a real
// row, so the base-zone result leaves the previous one in place.
void SetZoneResult(const TZoneSlot& s, int winRow) {
    QString label = s.Name;
    if (s.Linear)
        label += u" Γραμμική"_s;
    Image().Set(LocationLayout::ResZone, CutToLength(label, 12));
    Image().Set(LocationLayout::ResTZ, s.Price);
    Image().Set(LocationLayout::ResSO, s.SO);
    Image().Set(LocationLayout::ResTSO, s.TSO);
    if (winRow > 0)
        Image().Set(LocationLayout::WinRow, quint8(winRow));
}

void ChooseResults() {
    const int count = ZoneEngine().ProsopsCount;
    // No property frontage but D7 ticked: the base zone is the result, with no winning row.
    if (count == 0 && D(7)) {
        SetZoneResult(Base(), 0);
        return;
    }
    // best starts at 0, so a zero-price row never wins by price; when no row has a positive price
    // the last linear row wins, and with neither nothing is written. Example: rows 2 and 4 both at
    // 1500 give row 2.
    int winner = 0;
    qint32 best = 0;
    int lastLinear = 0;
    for (int i = 1; i <= count; ++i) {
        const int row = Image().Get(LocationLayout::ProsopsSide(i));
        const TZoneSlot s = Chosen(row);
        if (s.Price > best) { // a later row replaces only with a strictly higher price
            best = s.Price;
            winner = row;
        }
        if (s.Linear)
            lastLinear = row;
    }
    if (winner == 0)
        winner = lastLinear;
    if (winner != 0)
        SetZoneResult(Chosen(winner), winner);
}

} // namespace

// Example: (1.0, 2.0, 2.0) gives 2, since b >= c keeps the earlier one.
int IndexOfMax3(double a, double b, double c) {
    if (a >= b && a >= c)
        return 1;
    return b >= c ? 2 : 3;
}

// Example: D2 and D5 ticked give ProsopsSide 1 = 2, 2 = 5, places 3 to 7 = 0 and ProsopsCount 2;
// the block is interior only with no property frontage and D7 unticked.
void CollectProsops() {
    int count = 0;
    for (int row = 1; row <= 6; ++row) {
        if (D(row))
            Image().Set(LocationLayout::ProsopsSide(++count), quint8(row));
        else if (!O(row))
            Image().Set(LocationLayout::Asked(row), false);
    }
    for (int i = count + 1; i <= 7; ++i)
        Image().Set(LocationLayout::ProsopsSide(i), quint8(0));
    ZoneEngine().ProsopsCount = count;
    Image().Set(LocationLayout::Interior, count == 0 && !D(7));
}

void DropWhileMoving(IZoneHost& host, int row) {
    SetD(1, false);
    ZoneEngine().ProsopsCount = 0;
    Work().ClearResults();
    host.UntickRowBoxes(row);
}

// Once a side is asked, ProsanatAnswer is returned as stored, which is the last answer given for
// any side; it holds 1 while the dialog is open, and a kind of 4 or more asks with six buttons.
quint8 AskProsanatolismos(IZoneHost& host, int /*row*/, quint8 side, quint8 kind) {
    ZoneEngineValues& s = ZoneEngine();
    if (Image().Get(LocationLayout::Asked(side)))
        return s.ProsanatAnswer;
    s.ProsanatAnswer = 1;
    const int answer = host.AskPosition(side, kind < 4 ? 3 : 4);
    Image().Set(LocationLayout::Asked(side), true);
    host.ShowResultBoxes();
    s.ProsanatAnswer = quint8(answer);
    return s.ProsanatAnswer;
}

// GridFocus is kept in the image for the SE steps; BaseSlot is 1-based, 2 when row 1's block zone
// is linear, matching Base().
void ChooseFrontageZones(IZoneHost& host) {
    const bool moving = host.BlockGridHasFocus();
    Image().Set(ZoneWorkLayout::GridFocus, moving);
    Image().Set(LocationLayout::BaseRow, quint8(1));
    Image().Set(LocationLayout::BaseSlot, quint8(Work().Slot(1, 0).Linear ? 2 : 1));

    for (int row = 1; row <= 6; ++row) {
        // Rows with neither frontage lose their asked mark and keep their previous chosen slot.
        if (!D(row) && !O(row)) {
            Image().Set(LocationLayout::Asked(row), false);
            continue;
        }
        const TFrontageRow r = Work().Row(row);
        const bool twoZones = r.Slots[2].Mark == 2;
        // Rows whose slot 2 mark is not 2 take the single-zone rule; while the user is moving, a
        // border row also drops the results, so no question is asked.
        if (!twoZones || moving) {
            SetChosen(row, SingleZoneSlot(r));
            if (twoZones)
                DropWhileMoving(host, row);
            else
                host.ShowResultBoxes();
            if (moving)
                break; // only the first ticked row while the user moves through the list
            continue;
        }
        // A non-empty slot 3 means three zones and a six-button question; an answer that chooses
        // no slot leaves the row's chosen slot as it was.
        const bool threeZones = !IsEmpty(r.Slots[3]);
        const int answer = AskProsanatolismos(host, row, quint8(row), threeZones ? 4 : 3);
        const int slot = SlotOfAnswer(r, threeZones, answer);
        if (slot >= 0)
            SetChosen(row, slot);
    }
    ChooseResults();
}

void CalcZoneCoefficients(IZoneHost& host) {
    const int kind = ZoneEngine().ZoneSheetKind;
    CollectProsops();
    // An interior block clears the results and stops, except premises with T(2), which go on.
    if (Image().Get(LocationLayout::Interior)) {
        Work().ClearResults();
        if (!(kind == 2 && T(2)))
            return;
    }
    ChooseFrontageZones(host);
    switch (kind) {
    case 1:
        CalcSEDwelling(host);
        break;
    case 2:
        CalcSEPremises(host);
        break;
    case 4:
        CalcSEStorageParking(host);
        break;
    case 5:
        ParkingZoneRule();
        CalcSEStorageParking(host);
        break;
    default:
        break;
    }
    if (kind != 1 && kind != 2 && kind != 3)
        return;

    // D1 to D7 are saved (index 0 unused) because kinds 1 and 2 replace them with the plot
    // frontages; they are restored and the list is collected again at the end.
    bool d[8];
    for (int i = 1; i <= 7; ++i)
        d[i] = D(i);
    // For a plot (kind 3) the premises SE step runs with T1 forced on and O7 set when D7 is
    // ticked; both are restored afterwards.
    if (kind == 3 || kind == 1) {
        const bool t1 = T(1);
        const bool o7 = O(7);
        SetT(1, true);
        if (D(7))
            SetO(7, true);
        if (kind == 3)
            CalcSEPremises(host); // a plot counts as ground-floor premises, D7 as a blind plot
        SetT(1, t1);
        SetO(7, o7);
    }
    if (kind == 1 || kind == 2) {
        // SAO, T.O., Σ.Ο. and Κ follow the plot frontages.
        for (int i = 1; i <= 7; ++i)
            SetD(i, O(i));
        CollectProsops();
    }
    // ChooseSAO writes ResTSAO, which CalcZoneTO and CalcZoneK read along with ResTZ and ResSE, so
    // ChooseSAO must run first.
    ChooseSAO();
    CalcZoneTO();
    CalcEidikoSO();
    CalcZoneK();
    for (int i = 1; i <= 7; ++i)
        SetD(i, d[i]);
    CollectProsops();
}

ZoneResults ReadZoneResults() {
    using namespace LocationLayout;
    const RecordImage& w = Image();
    ZoneResults r;
    r.Zone = w.Get(ResZone);
    r.TZ = w.Get(ResTZ);
    r.SE = w.Get(ResSE);
    r.SAO = w.Get(ResSAO);
    r.TSAO = w.Get(ResTSAO);
    r.SO = w.Get(ResSO);
    r.TO = w.Get(ResTO);
    r.K = w.Get(ResK);
    r.TSO = w.Get(ResTSO);
    r.WinRow = w.Get(WinRow);
    r.SOUnresolved = r.SO < 0;
    return r;
}
