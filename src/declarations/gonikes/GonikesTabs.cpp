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
#include "declarations/frame/DeclAssets.h"
#include "declarations/frame/DeclBoxes.h"
#include "declarations/frame/DeclParties.h"
#include "declarations/frame/DeclTabs.h"
#include "declarations/gonikes/GONIKES.h"
#include "declarations/gonikes/GonikesLines.h"
#include "declarations/gonikes/GonikesPrintFlow.h"
#include "declarations/gonikes/GonikesTax.h"

using namespace Qt::StringLiterals;

QGroupBox* TfiGonikes::BuildParty(QWidget* parent, int n, const QString& caption) {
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
    QWidget* tab = Tabs()->widget(0);
    auto* general = new QHBoxLayout;
    auto* forolDate = Named(tab, u"edForolDate"_s);
    forolDate->setMaximumWidth(100);
    auto* dilType = Named<QComboBox>(tab, u"cbDilType"_s);
    dilType->addItems({QString(), u"Αρχική"_s, u"Συμπληρωματική"_s, u"Τροποποιητική"_s});
    general->addWidget(new QLabel(u"Ημ/νία φορολογίας :"_s, tab));
    general->addWidget(forolDate);
    general->addSpacing(24);
    general->addWidget(new QLabel(u"Είδος Δήλωσης :"_s, tab));
    general->addWidget(dilType);
    general->addStretch(1);
    FirstTabLayout()->addLayout(general);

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
    auto* gbSymb = BoxGroup(tab, u"Στοιχεία Συμβολαιογράφου"_s,
                            {{u"Επώνυμο :"_s, Named(tab, u"edSymbBigName"_s)},
                             {u"Όνομα :"_s, Named(tab, u"edSymbName"_s)},
                             {u"Α.Φ.Μ. :"_s, Named<TEditAFM>(tab, u"edSymbAFM"_s)},
                             {u"Έδρα :"_s, Named(tab, u"edSymbEdra"_s)}});
    gbSymb->setObjectName(u"gbSymb"_s);
    auto* antik = BoxGroup(tab, u"Στοιχεία Αντίκλητου"_s,
                           {{u"Επώνυμο :"_s, Named(tab, u"edAntikBigName"_s)},
                            {u"Όνομα :"_s, Named(tab, u"edAntikName"_s)},
                            {u"Α.Φ.Μ. :"_s, Named<TEditAFM>(tab, u"edAntikAFM"_s)},
                            {u"Τηλέφωνο :"_s, Named(tab, u"edAntikPhone"_s)},
                            {u"Δήμος :"_s, Named(tab, u"edAntikDimos"_s)},
                            {u"Δημ. Διαμ :"_s, Named(tab, u"edAntikDimDiam"_s)},
                            {u"Οδός :"_s, Named(tab, u"edAntikOdos"_s)},
                            {u"Αριθμός :"_s, Named(tab, u"edAntikNum"_s)},
                            {u"Τ.Κ. :"_s, Named(tab, u"edAntikTK"_s)}});

    auto* others = new QGroupBox(u"Λοιπά στοιχεία"_s, tab);
    auto* form = new QFormLayout(others);
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    form->addRow(u"Αιτία υποβολής της δήλωσης :"_s, Named(others, u"edAitia"_s));
    form->addRow(YesNo(others, u"Σε περίπτωση Γονικής παροχής δηλώστε αν ζει ο άλλος γονέας :"_s,
                       u"cbGoneasYes"_s, u"ΝΑΙ"_s, u"cbGoneasNo"_s, u"ΟΧΙ"_s));
    auto* death = Named(others, u"edDeathDate"_s);
    death->setMaximumWidth(100);
    form->addRow(u"Ημερομηνία θανάτου :"_s, death);
    auto* allos = BoxGroup(others, u"Στοιχεία άλλου γονέα"_s,
                           {{u"Α.Φ.Μ. :"_s, Named<TEditAFM>(others, u"edAllosAFM"_s)},
                            {u"Ονοματεπώνυμο :"_s, Named(others, u"edAllosStoixeia"_s)}});
    form->addRow(allos);

    auto* grid = new QGridLayout(tab);
    grid->addWidget(gbSymb, 0, 0);
    grid->addWidget(antik, 1, 0);
    grid->addWidget(others, 0, 1, 2, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(2, 1);
    return Scrolled(Tabs(), tab);
}

QWidget* TfiGonikes::BuildAssetsTab() {
    auto* content = new QWidget;
    auto* bari = new QGroupBox(u"Βάρη"_s, content);
    auto* bariGrid = new QGridLayout(bari);
    const char16_t* titles[] = {u"Α/Α", u"Βάρη", u"Αποδεικτικά στοιχεία που συνυποβάλλονται",
                                u"Αξία"};
    for (int c = 0; c < 4; ++c)
        bariGrid->addWidget(new QLabel(QString::fromUtf16(titles[c]), bari), 0, c);
    for (int r = 1; r <= GonikesLayout::BariRows; ++r) {
        for (int c = 1; c <= 4; ++c) {
            const QString name = u"edBari%1_%2"_s.arg(r).arg(c);
            QLineEdit* e = c == 4 ? Named<TEditReal>(bari, name) : Named(bari, name);
            if (c == 1)
                e->setMaximumWidth(40);
            bariGrid->addWidget(e, r, c - 1);
        }
    }
    bariGrid->setColumnStretch(1, 3);
    bariGrid->setColumnStretch(2, 2);
    bariGrid->setColumnStretch(3, 1);

    const QString assetTitles[] = {u"A/A"_s,       u"Περιγραφή"_s,          u"Είδος"_s,
                                   u"Κατηγορία"_s, u"Αντικειμενική Αξία"_s, u"Δηλωθείσα Αξία"_s};
    const int assetWidths[] = {34, 347, 42, 61, 106, 91};
    assets_ = new DeclAssets(AssetKind::Gift, u"Περιουσιακά στοιχεία"_s, assetTitles, assetWidths,
                             content);
    connect(assets_->StatementButton(), &QPushButton::clicked, this,
            [this] { GonikesStatementClick(AssetsCode()); });
    connect(assets_->Grid(), &QTableWidget::cellDoubleClicked, assets_, &DeclAssets::Modify);

    auto* apal = new QGroupBox(u"Απαλλαγές"_s, content);
    auto* apalLayout = new QVBoxLayout(apal);
    apalLayout->addLayout(YesNo(apal, u"Ζητώ την απαλλαγή πρώτης κατοικίας από το φόρο :"_s,
                                u"cbApalFirstNo"_s, u"ΟΧΙ"_s, u"cbApalFirstYes"_s, u"ΝΑΙ"_s));
    auto* fyllo = new QHBoxLayout;
    fyllo->addWidget(new QLabel(u"Για το υπ' αριθμ. περιουσιακό στοιχείο :"_s, apal), 1);
    auto* edFyllo = Named(apal, u"edFyllo"_s);
    edFyllo->setMaximumWidth(60);
    fyllo->addWidget(edFyllo);
    apalLayout->addLayout(fyllo);
    apalLayout->addLayout(YesNo(apal, u"Επιθυμώ την άμεση φορολογία της ψιλής κυριότητας :"_s,
                                u"cbForolPsiliYes"_s, u"ΝΑΙ"_s, u"cbForolPsiliNo"_s, u"ΟΧΙ"_s));

    auto* grid = new QGridLayout(content);
    grid->addWidget(bari, 0, 0, 1, 2);
    grid->addWidget(assets_, 1, 0);
    grid->addWidget(apal, 1, 1, Qt::AlignTop);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(1, 1);
    return Scrolled(Tabs(), content);
}

QWidget* TfiGonikes::BuildEarlierTab() {
    auto* content = new QWidget;
    static const char16_t* const proxyCaptions[] = {
        u"Α.Φ.Μ. :", u"Επώνυμο :", u"Όνομα :",     u"Οδός :",     u"Αριθμός :",
        u"Τ.Κ. :",   u"Δήμος :",   u"Δημ. Διαμ :", u"Τηλέφωνο :", u"Πληρεξούσιο έγγραφο"};
    QGroupBox* proxies = ProxiesGroup(content, proxyCaptions);
    auto* docs = new QGroupBox(u"Δικαιολογητικά"_s, content);
    auto* docsForm = new QFormLayout(docs);
    const char16_t* letters[] = {u"α) :", u"β) :", u"γ) :", u"δ) :"};
    for (int k = 1; k <= 4; ++k)
        docsForm->addRow(QString::fromUtf16(letters[k - 1]), Named(docs, u"edDik%1"_s.arg(k)));

    QGroupBox* earlier = EarlierGiftsGroup(content, 10, false, kProgTotals,
                                           [this] { SumEarlierGifts(this, kProgTotals); });

    auto* grid = new QGridLayout(content);
    grid->addWidget(proxies, 0, 0);
    grid->addWidget(docs, 0, 1, Qt::AlignTop);
    grid->addWidget(earlier, 1, 0, 1, 2);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(2, 1);
    return Scrolled(Tabs(), content);
}

QWidget* TfiGonikes::BuildTaxTab() {
    auto* tab = new QWidget(Tabs());
    grDorea = TaxGrid(tab);

    auto* more = new QGroupBox(u"Επιπλέον Πληροφοριακά Στοιχεία"_s, tab);
    auto* moreLayout = new QVBoxLayout(more);
    auto* rgType = new RadioGroup(QString(), {u"Γονική Παροχή"_s, u"Δωρεά"_s}, 2, more);
    rgType->setObjectName(u"rgType"_s);
    rgType->SetItemIndex(0);
    auto* rgKatigoria = new RadioGroup(u"Κατηγορία κατάταξης συγγένειας δωρητή - δωρεοδόχου"_s,
                                       {u"Α"_s, u"Β"_s, u"Γ"_s}, 3, more);
    rgKatigoria->setObjectName(u"rgKatigoria"_s);
    rgKatigoria->SetItemIndex(0);
    // The three amounts' fields are alike.
    QFormLayout* amounts = TaxAmounts(more, u"Φορολογητέα Αξία Δωρεάς ή Γ. Παροχής"_s,
                                      GonikesLayout::Axia.capacity, [this] { CalcTax(); });
    auto* first = new QGroupBox(u"Απαλλαγή Πρώτης Κατοικίας"_s, more);
    auto* firstLayout = new QFormLayout(first);
    auto* cbEggamos = Check(first, u"cbEggamos"_s, u"Ο δικαιούχος είναι έγγαμος"_s);
    auto* edTekna = Named<TEditInt>(first, u"edTekna"_s);
    edTekna->setMaximumWidth(60);
    connect(edTekna, &KVEditBase::Exited, this, &TfiGonikes::CalcTax);
    auto* cbNisia = Check(first, u"cbNisia"_s,
                          u"Ο δικαιούχος Γ. Παροχής κατοικεί μόνιμα σε νησί κάτω των 3100 κατ."_s);
    auto* cbAnapiros = Check(first, u"cbAnapiros"_s,
                             u"Ο δικαιούχος γονικής παροχής παρουσιάζει αναπηρία πάνω από 67%"_s);
    cbAnapiros->hide();
    firstLayout->addRow(cbEggamos);
    firstLayout->addRow(u"Αριθμός Προστατευόμενων τέκνων"_s, edTekna);
    firstLayout->addRow(cbNisia);
    firstLayout->addRow(cbAnapiros);
    for (QCheckBox* cb : {cbEggamos, cbNisia, cbAnapiros})
        connect(cb, &QCheckBox::clicked, this, &TfiGonikes::CalcTax);
    for (RadioGroup* group : {rgType, rgKatigoria})
        connect(group, &RadioGroup::Clicked, this, &TfiGonikes::CalcTax);
    moreLayout->addWidget(rgType);
    moreLayout->addWidget(rgKatigoria);
    moreLayout->addLayout(amounts);
    moreLayout->addWidget(first);

    auto* layout = new QHBoxLayout(tab);
    layout->addWidget(grDorea, 0, Qt::AlignTop);
    layout->addWidget(more, 1, Qt::AlignTop);
    return tab;
}
