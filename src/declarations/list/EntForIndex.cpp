#include "EntForIndex.h"

#include "core/common/Common.h"
#include "core/records/FmaLayout.h"
#include "core/records/GonikesLayout.h"
#include "core/records/KlirLayout.h"
#include "declarations/scales/TaxTabTexts.h"
#include "platform/base/NumberFormat.h"
#include "platform/record/RecordImage.h"

using namespace Qt::StringLiterals;

namespace {

// The slots of a side the panel looks at.
constexpr int kSlotsLooked = 4;

// Where a party's customer code and names lie: at a slot's start plus these offsets; and how
// the register's row is copied into the slot.
struct PartyFields {
    Int32Field code;
    TextField afm, bigName, name, fName;
    decltype(PartySlot::refresh) refresh;
};

constexpr PartyFields kFmaParty{FmaParty::Code, FmaParty::AFM,   FmaParty::BigName,
                                FmaParty::Name, FmaParty::FName, RefreshFmaParty};
constexpr PartyFields kGiftParty{GonikesParty::Code, GonikesParty::AFM,   GonikesParty::BigName,
                                 GonikesParty::Name, GonikesParty::FName, RefreshGonikesParty};
constexpr PartyFields kHeir{KlirHeir::Code, KlirHeir::AFM,   KlirHeir::BigName,
                            KlirHeir::Name, KlirHeir::FName, RefreshKlirHeir};
// The deceased's block is not a slot: its offsets are the image's.
constexpr PartyFields kDeceased{KlirDeceased::Code, KlirDeceased::AFM,   KlirDeceased::BigName,
                                KlirDeceased::Name, KlirDeceased::FName, RefreshKlirDeceased};

class Panels {
public:
    Panels(EntForIndex& index, RecordImage& image, const RefreshShownParty& refresh)
        : index_(index), image_(image), refresh_(refresh) {}

    // The party at slot start, when it carries a code: true; shown while a panel is free.
    bool Add(int start, const PartyFields& f, const QString& title) {
        if (image_.Get(At(start, f.code)) <= 0)
            return false;
        if (int(index_.Panels.size()) < EntForIndex::MaxPanels) {
            if (refresh_)
                refresh_(image_, PartySlot{start, At(start, f.code), f.refresh});
            index_.Panels.push_back(
                {title, image_.Get(At(start, f.afm)), image_.Get(At(start, f.bigName)),
                 image_.Get(At(start, f.name)), image_.Get(At(start, f.fName))});
        }
        return true;
    }
    // Slots 1 to 4 of a side, numbered by the parties found ("1ος …", "2ος …").
    void AddSide(int (*slot)(int), const PartyFields& f, const QString& noun) {
        int count = 0;
        for (int i = 1; i <= kSlotsLooked; ++i) {
            if (Add(slot(i), f, Ordinal(count + 1, noun)))
                ++count;
        }
    }

private:
    EntForIndex& index_;
    RecordImage& image_;
    const RefreshShownParty& refresh_;
};

} // namespace

EntForIndex IndexOf(DeclKind kind, RecordImage image, const RefreshShownParty& refresh) {
    EntForIndex index;
    Panels panels(index, image, refresh);
    switch (kind) {
    case DeclKind::Fma:
        index.Title = u"Δήλωση Μεταβίβασης"_s;
        index.AxiaCaption = u"Συνολική αξία δήλωσης :"_s;
        index.AxiaText = image.Get(FmaLayout::AxiaPosost);
        index.AxiaShown = true;
        panels.AddSide(FmaLayout::Buyer, kFmaParty, u"Αγοραστής"_s);
        panels.AddSide(FmaLayout::Seller, kFmaParty, u"Πωλητής"_s);
        break;
    case DeclKind::Gonikes:
        index.Title = u"Δήλωση Δωρεάς / Γονικής Παροχής"_s;
        index.AxiaCaption = u"Συνολική αξία δήλωσης :"_s;
        // As its box shows it: a long amount is stored without its dots.
        index.AxiaText = TaxTabTexts::ShownAmount(image, GonikesLayout::Axia);
        index.AxiaShown = true;
        panels.Add(GonikesLayout::Party(1), kGiftParty, u"Δωρητής/Γονέας"_s);
        panels.Add(GonikesLayout::Party(2), kGiftParty, u"Δωρεοδόχος"_s);
        break;
    case DeclKind::Klir:
        index.Title = u"Δήλωση Φόρου Κληρονομιάς"_s;
        index.AxiaCaption = u"Συνολική Ενεργητικού :"_s;
        index.AxiaText = FormatNumber(image.Get(KlirLayout::EnergSynolo), 2);
        // The total shows only beside a deceased.
        index.AxiaShown = panels.Add(0, kDeceased, u"Κληρονομούμενος"_s);
        panels.AddSide(KlirLayout::Heir, kHeir, u"Κληρονόμος"_s);
        break;
    }
    return index;
}
