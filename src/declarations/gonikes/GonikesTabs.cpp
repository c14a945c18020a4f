// The gift declaration's tabs, built: the boxes, their groups and captions. The wiring is the
// window's (GONIKES.cpp).
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/pickers/PickerWidgets.h"
#include "core/records/GonikesLayout.h"
#include "core/widgets/KVEdits.h"
#include "core/widgets/ReadOnlyLook.h"
#include "core/widgets/ScrollBox.h"
#include "declarations/frame/DeclAssets.h"
#include "declarations/frame/DeclBoxes.h"
#include "declarations/frame/DeclParties.h"
#include "declarations/frame/DeclTabs.h"
#include "declarations/gonikes/GONIKES.h"
#include "declarations/gonikes/GonikesLines.h"
#include "declarations/gonikes/GonikesPrintFlow.h"
#include "declarations/gonikes/GonikesTax.h"
#include "platform/base/ObjectNames.h"

using namespace Qt::StringLiterals;

// Builds one party's group: the boxes listed in own with their captions, the two address groups,
// the typed kinship box and the hidden code box D21. Slot 1 and slot 2 differ in caption, tag and
// the object names of their four picture buttons. The clear action empties that slot's boxes
// through ClearParty.
QGroupBox* TfiGonikes::BuildParty(QWidget* parent, int n, const QString& caption) {
    // Boxes 9 to 18 are left to the two address groups, which start at .home and .business; box 21
    // is the code.
    static const std::pair<int, const char16_t*> own[] = {
        {1, u"Α.Φ.Μ. :"},           {2, u"Επώνυμο :"},       {3, u"Όνομα :"},
        {4, u"Όνομα Πατέρα :"},     {5, u"Όνομα Συζύγου :"}, {6, u"ΔΟΥ Εισοδήματος :"},
        {7, u"Τηλέφωνο :"},         {8, u"Συγγένεια :"},     {19, u"Τόπος Γέννησης :"},
        {20, u"Ημ/νία Γέννησης :"},
    };
    PersonBlock block{
        .prefix = u"edDor%1D"_s.arg(n),
        .own = own,
        .home = 9,
        .business = 14,
        .addresses = {u"gbDor%1Katoikia"_s.arg(n), u"gbDor%1Job"_s.arg(n)},
        .typed = GonikesLines::KinshipBox,
        .code = GonikesLines::PartyBoxes,
        .pictures = n == 1 ? std::array{u"imFindAFMFDr"_s, u"imAdd"_s, u"imEdit"_s, u"imClear"_s}
                           : std::array{u"Image1"_s, u"Image2"_s, u"Image3"_s, u"Image4"_s},
        .tag = n,
        .clear = [this, n] { ClearParty(n); },
        .done = [] {},
    };
    return PersonGroup(this, parent, caption, block);
}

void TfiGonikes::BuildFirstTab() {
    // Tab 0 is the frame's own first tab. The header fields go to the frame's header side and the
    // parties into its first-tab layout, where a stretch keeps them at the top.
    QWidget* tab = Tabs()->widget(0);
    GeneralFields(HeaderSide(), tab, u"Ημ/νία φορολογίας :"_s, u"Είδος Δήλωσης :"_s);

    auto* parties = new QHBoxLayout;
    QGroupBox* donor = BuildParty(tab, 1, u"Δωρητής ή γονέας που κάνει την παροχή ή προικοδότης"_s);
    donor->setObjectName(u"gbFysiko"_s);
    QGroupBox* donee =
        BuildParty(tab, 2, u"Δωρεοδόχος ή αυτός που παίρνει την παροχή ή προικιζόμενη"_s);
    donee->setObjectName(u"GroupBox2"_s);
    parties->addWidget(donor);
    parties->addWidget(donee);
    FirstTabLayout()->addLayout(parties);
    FirstTabLayout()->addStretch(1);
}

QWidget* TfiGonikes::BuildNotaryTab() {
    auto* tab = new QWidget;
    // The notary box names must match those in GonikesLines and in the constructor's prefill list;
    // renaming one here breaks that binding.
    auto* gbSymb = BoxGroup(tab, u"Στοιχεία Συμβολαιογράφου"_s,
                            {{u"Επώνυμο :"_s, Named(tab, u"edSymbBigName"_s)},
                             {u"Όνομα :"_s, Named(tab, u"edSymbName"_s)},
                             {u"Α.Φ.Μ. :"_s, Named<TEditAFM>(tab, u"edSymbAFM"_s)},
                             {u"Έδρα :"_s, Named(tab, u"edSymbEdra"_s)}});
    gbSymb->setObjectName(u"gbSymb"_s);
    QGroupBox* antik = RepresentativeGroup(tab);

    auto* others = new QGroupBox(u"Λοιπά στοιχεία"_s, tab);
    auto* form = new QFormLayout(others);
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    form->addRow(u"Αιτία υποβολής της δήλωσης :"_s, Named(others, u"edAitia"_s));
    // The two check boxes are bound as separate flags in the field table, so both may be set at
    // once.
    form->addRow(YesNo(others, u"Σε περίπτωση Γονικής παροχής δηλώστε αν ζει ο άλλος γονέας :"_s,
                       u"cbGoneasYes"_s, u"ΝΑΙ"_s, u"cbGoneasNo"_s, u"ΟΧΙ"_s));
    auto* death = Named(others, u"edDeathDate"_s);
    death->setMaximumWidth(100);
    form->addRow(u"Ημερομηνία θανάτου :"_s, death);
    auto* allos = BoxGroup(others, u"Στοιχεία άλλου γονέα"_s,
                           {{u"Α.Φ.Μ. :"_s, Named<TEditAFM>(others, u"edAllosAFM"_s)},
                            {u"Ονοματεπώνυμο :"_s, Named(others, u"edAllosStoixeia"_s)}});
    form->addRow(allos);

    // The notary and representative groups stack in column 0, the other group spans both rows of
    // column 1, and row 2 stretches to take the spare height.
    auto* grid = new QGridLayout(tab);
    grid->addWidget(gbSymb, 0, 0);
    grid->addWidget(antik, 1, 0);
    grid->addWidget(others, 0, 1, 2, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(2, 1);
    return NewScrollBox(Tabs(), tab);
}

QWidget* TfiGonikes::BuildAssetsTab() {
    auto* content = new QWidget;
    QGroupBox* bari = BurdensGroup(content, u"Βάρη"_s, u"edBari"_s, GonikesLayout::BariRows, {});

    const QString assetTitles[] = {u"A/A"_s,       u"Περιγραφή"_s,          u"Είδος"_s,
                                   u"Κατηγορία"_s, u"Αντικειμενική Αξία"_s, u"Δηλωθείσα Αξία"_s};
    const int assetWidths[] = {34, 347, 42, 61, 106, 91};
    // assets_ must exist before the constructor's FollowKey call and before any print, since both
    // use it.
    assets_ = new DeclAssets(AssetKind::Gift, u"Περιουσιακά στοιχεία"_s, assetTitles, assetWidths,
                             content);
    // The statement button reads the code at click time, so it follows the current key.
    connect(assets_->StatementButton(), &QPushButton::clicked, this,
            [this] { GonikesStatementClick(AssetsCode()); });
    // A double-click on any cell of the asset grid calls Modify.
    connect(assets_->Grid(), &QTableWidget::cellDoubleClicked, assets_, &DeclAssets::Modify);

    QGroupBox* apal =
        ExemptionsGroup(content, u"Για το υπ' αριθμ. περιουσιακό στοιχείο :"_s, false);

    auto* grid = new QGridLayout(content);
    grid->addWidget(bari, 0, 0, 1, 2);
    grid->addWidget(assets_, 1, 0);
    grid->addWidget(apal, 1, 1, Qt::AlignTop);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(1, 1);
    return NewScrollBox(Tabs(), content);
}

QWidget* TfiGonikes::BuildEarlierTab() {
    auto* content = new QWidget;
    QGroupBox* proxies = ProxiesGroup(content, u"Πληρεξούσιο έγγραφο"_s);
    QGroupBox* docs = DocumentsGroup(content, 4);

    // Ten columns per earlier-gift row match the ten edProg boxes of the field table. The totals'
    // box names come from kProgTotals.
    QGroupBox* earlier = EarlierGiftsGroup(content, 10, false, kProgTotals);

    TwoOverOne(content, proxies, docs, earlier);
    return NewScrollBox(Tabs(), content);
}

QWidget* TfiGonikes::BuildTaxTab() {
    // Unlike the other tabs, the tax tab is not wrapped in a scroll box.
    auto* tab = new QWidget(Tabs());
    grDorea = TaxGrid(tab);

    auto* more = new QGroupBox(u"Επιπλέον Πληροφοριακά Στοιχεία"_s, tab);
    auto* moreLayout = new QVBoxLayout(more);
    // Every choice, amount group and residence group on this tab is handed the same CalcTax
    // callback.
    const auto calc = [this] { CalcTax(); };
    moreLayout->addWidget(
        TaxChoice(more, u"rgType"_s, QString(), {u"Γονική Παροχή"_s, u"Δωρεά"_s}, calc));
    moreLayout->addWidget(TaxChoice(more, u"rgKatigoria"_s,
                                    u"Κατηγορία κατάταξης συγγένειας δωρητή - δωρεοδόχου"_s,
                                    {u"Α"_s, u"Β"_s, u"Γ"_s}, calc));
    // The three amounts' fields are alike.
    moreLayout->addLayout(TaxAmounts(more, u"Φορολογητέα Αξία Δωρεάς ή Γ. Παροχής"_s, calc));
    QGroupBox* first = FirstResidenceGroup(
        more, calc,
        {{u"cbNisia"_s, u"Ο δικαιούχος Γ. Παροχής κατοικεί μόνιμα σε νησί κάτω των 3100 κατ."_s},
         {u"cbAnapiros"_s, u"Ο δικαιούχος γονικής παροχής παρουσιάζει αναπηρία πάνω από 67%"_s}});
    // cbAnapiros stays in the field table, so it is still read from and written to the record
    // while hidden.
    FindByName<QCheckBox>(first, u"cbAnapiros"_s)->hide();
    moreLayout->addWidget(first);
    // TaxTabLayout places grDorea and the extra group on the tab.
    TaxTabLayout(tab, grDorea, more);
    return tab;
}
