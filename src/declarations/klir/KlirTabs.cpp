// The inheritance declaration's tabs, built: the boxes, their groups and captions. The wiring
// is the window's (KLIR.cpp).
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/common/Common.h"
#include "core/pickers/PickerWidgets.h"
#include "core/records/KlirLayout.h"
#include "core/widgets/KVEdits.h"
#include "core/widgets/ReadOnlyLook.h"
#include "core/widgets/ScrollBox.h"
#include "declarations/frame/DeclAssets.h"
#include "declarations/frame/DeclBoxes.h"
#include "declarations/frame/DeclParties.h"
#include "declarations/frame/DeclTabs.h"
#include "declarations/klir/KLIR.h"
#include "declarations/klir/KlirLines.h"
#include "declarations/klir/KlirPrintFlow.h"
#include "platform/base/ObjectNames.h"

using namespace Qt::StringLiterals;
namespace L = KlirLayout;

namespace {

// A capacity is chosen from the list only: whatever is typed into it goes nowhere.
class SwallowTyping : public QObject {
public:
    using QObject::QObject;
    // A key press whose text is still non-blank after trimming is swallowed by returning true.
    // Arrows, Tab, Enter and Space carry empty or whitespace text, so they still reach the combo
    // box, and the list can be opened and stepped through from the keyboard.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress &&
            !static_cast<QKeyEvent*>(event)->text().trimmed().isEmpty())
            return true;
        return QObject::eventFilter(watched, event);
    }
};

// A tab's page holding its scroll box (sbPage2 ..) over the content.
QWidget* ScrolledPage(QWidget* tabs, QWidget* content, const QString& scrollName) {
    // The page is parented to the tab widget. Its zero margins let the scroll box fill the page to
    // its edges.
    auto* page = new QWidget(tabs);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    QScrollArea* area = NewScrollBox(page, content);
    area->setObjectName(scrollName);
    layout->addWidget(area);
    return page;
}

} // namespace

// Fills tab 0, which already exists, with two parts. The general fields go on the header side. The
// scrolling body has the deceased's group on the left, the documents and will groups on the right,
// and the certification across both columns at the bottom.
void Tfiklironomies::BuildFirstTab() {
    QWidget* tab = Tabs()->widget(0);
    GeneralFields(HeaderSide(), tab, u"Ημ/νία φορολογίας  :"_s, u"Είδος Δήλωσης  :"_s);
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);

    // Each pair is a box number of the deceased's block with its caption. The numbers jump from 7
    // to 18, and the block's .home and .business values, 8 and 13, fall inside that gap.
    static const std::pair<int, const char16_t*> own[] = {
        {1, u"Α.Φ.Μ. :"},         {2, u"Επώνυμο :"},         {3, u"Όνομα :"},
        {4, u"Όνομα Πατέρα :"},   {5, u"Όνομα Συζύγου :"},   {6, u"Γένος :"},
        {7, u"Ημ/νία θανάτου :"}, {18, u"Τόπος Γέννησης :"}, {19, u"Ημ/νία Γέννησης :"},
    };
    // Only .clear does work here: it empties the deceased through ClearDeceased. The .done
    // callback is left doing nothing.
    const PersonBlock block{
        .prefix = u"edKlir1D"_s,
        .own = own,
        .home = 8,
        .business = 13,
        .addresses = {u"gbKatoikia"_s, u"gbJob"_s},
        .columns = 3, // so that the certification below shows at 1366 x 768
        .typed = KlirLines::DeathDateBox,
        .code = KlirLines::DeceasedBoxes,
        .pictures = {u"imLoadCust"_s, u"imAddCust"_s, u"imEditCust"_s, u"imClearCust"_s},
        .tag = 1,
        .clear = [this] { ClearDeceased(); },
        .done = [] {},
    };
    QGroupBox* deceased = PersonGroup(this, content, u"Κληρονομούμενος"_s, block);
    deceased->setObjectName(u"gbFysiko"_s);
    FindByName<QToolButton>(deceased, u"imAddCust"_s)
        ->setToolTip(u"Προσθήκη  νέου συναλλασσόμενου στο αρχείο"_s);

    QGroupBox* docs = DocumentsGroup(content, 8, 2);

    // The certification sentence, its five word endings typed into its gaps.
    auto* bebai = new QGroupBox(u"Βεβαίωση"_s, content);
    auto* bebaiLayout = new QVBoxLayout(bebai);
    // Each gap is a fixed 80-pixel box named edBebai followed by its word's number, so edBebai1 to
    // edBebai5.
    const auto gap = [bebai](int k) {
        auto* e = Named(bebai, u"edBebai%1"_s.arg(k));
        e->setFixedWidth(80);
        return e;
    };
    const std::pair<const char16_t*, int> words[] = {
        {u"Βεβαι", 1},
        {u", σύμφωνα με το άρθρο 67 του Ν.Δ. 118/1973, ότι η δήλωση αυτή περιλαμβάνει από ό,τι "
         u"γνωρίζ",
         2},
        {u"όλη την κινητή και ακίνητη περιουσία που περιέρχεται σε εμ", 3},
        {u", που δηλών", 4},
        {u", καθώς και όλες τις δωρεές γονικές παροχές και προίκες, οι οποίες συστάθηκαν υπέρ", 5},
    };
    // Two pieces a line but the last, each followed by its gap.
    QHBoxLayout* line = nullptr;
    // A new line starts with the first piece and again at pieces 3 and 5. Pieces 2 and 4 close
    // their lines with a stretch, and 5 stretches alone. The result is three lines holding pieces
    // (1,2), (3,4) and (5), each piece followed by its gap.
    for (const auto& [text, k] : words) {
        if (!line || k == 3 || k == 5) {
            line = new QHBoxLayout;
            bebaiLayout->addLayout(line);
        }
        line->addWidget(new QLabel(QString::fromUtf16(text), bebai));
        line->addWidget(gap(k));
        if (k == 2 || k == 4 || k == 5)
            line->addStretch(1);
    }

    auto* will = BoxGroup(content, u"Διαθήκη"_s,
                          {{u"Ημερομηνία δημοσίευσης :"_s, Named(content, u"edPubDate"_s)},
                           {u"Αρχή :"_s, Named(content, u"edArxi"_s)}});

    auto* grid = new QGridLayout;
    // The deceased spans rows 0 to 2 of column 0. Documents and will take rows 0 and 1 of column
    // 1. Row 2 absorbs the spare height, so the right column stays at the top. Row 3 holds the
    // certification across both columns, and the columns share the width 3:2.
    grid->addWidget(deceased, 0, 0, 3, 1);
    grid->addWidget(docs, 0, 1);
    grid->addWidget(will, 1, 1);
    grid->addWidget(bebai, 3, 0, 1, 2);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    grid->setRowStretch(2, 1);
    layout->addLayout(grid);
    layout->addStretch(1);
    QScrollArea* area = NewScrollBox(tab, content);
    area->setObjectName(u"sbPage1"_s);
    WheelMovesBy(area, 6);
    FirstTabLayout()->addWidget(area, 1);
}

// Builds heir n's page. The register-filled boxes sit two to a row with a read-only look, and the
// typed answers take one row each from row 7. The capacity choice is at row 9, followed by a
// hidden code box and the party tools at row 10.
QWidget* Tfiklironomies::BuildHeir(int n) {
    auto* page = new QWidget;
    page->setObjectName(u"tbKlir%1"_s.arg(n));
    auto* grid = new QGridLayout(page);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    const char16_t* labels[] = {
        u"Α.Φ.Μ. :",
        u"Επώνυμο / ία :",
        u"Όνομα :",
        u"Όνομα Πατέρα :",
        u"Όνομα Συζύγου :",
        u"Οδός :",
        u"Αρ.",
        u"Ταχ. Κώδικας :",
        u"Δήμος / Κοινότητα :",
        u"Δημοτικό ή Κοινοτικό Διαμέρισμα :",
        u"Τηλέφωνο :",
        u"Ημερομηνία Γέννησης :",
        u"ΔΟΥ Εισοδήματος :",
        u"Συγγένεια με τον κληρονομούμενο :",
        u"Υποβάλλεται δήλωση (ΝΑΙ/ΟΧΙ) :",
    };
    int i = 0;
    // i walks the labels array in step with k. The box range from HeirFirstBox to HeirLastText
    // must therefore hold no more boxes than the fifteen captions.
    for (int k = KlirLines::HeirFirstBox; k <= KlirLines::HeirLastText; ++k, ++i) {
        const QString name = KlirLines::HeirBox(n, k);
        QLineEdit* e = k == 2 ? Named<TEditAFM>(page, name) : Named(page, name);
        if (k < KlirLines::HeirTypedFrom)
            SetReadOnlyLook(e); // filled from the parties register
        // The typed answers take a row each, the register's boxes two a row.
        const int r = k < KlirLines::HeirTypedFrom ? i / 2 : 7 + (k - KlirLines::HeirTypedFrom);
        const int c = k < KlirLines::HeirTypedFrom ? (i % 2) * 2 : 0;
        grid->addWidget(new QLabel(QString::fromUtf16(labels[i]), page), r, c);
        grid->addWidget(e, r, c + 1, 1, k < KlirLines::HeirTypedFrom ? 1 : 3);
    }
    auto* capacity = Named<QComboBox>(page, KlirLines::HeirBox(n, KlirLines::HeirCapacityBox));
    capacity->addItems({u"--- Επιλέξτε Ιδιότητα υποβολής ---"_s, u"1. Κληρονόμος"_s,
                        u"2. Κληροδόχος"_s, u"3. Αποποιηθείς"_s, u"4. Εξ αποποιήσεως κληρονόμος"_s,
                        u"5. Μεταποβιώσας"_s, u"6. Άφαντος"_s, u"7. Νόμω υπόχρεος"_s,
                        u"8. Άλλη περίπτωση"_s});
    // The filter is created with the combo box as its parent, so it lives exactly as long as the
    // box it filters.
    capacity->installEventFilter(new SwallowTyping(capacity));
    grid->addWidget(new QLabel(u"Ιδιότητα με την οποία υποβάλλεται η δήλωση :"_s, page), 9, 0);
    grid->addWidget(capacity, 9, 1, 1, 3);
    // Holds the heir's register code. It is never shown, only handed to PartyPictures below.
    auto* code = Named<TEditInt>(page, KlirLines::HeirBox(n, KlirLines::HeirCodeBox));
    code->hide();

    auto* tools = new QHBoxLayout;
    tools->addStretch(1);
    const std::array names = {u"imGet%1"_s.arg(n), u"imAdd%1"_s.arg(n), u"imEdit%1"_s.arg(n),
                              u"imClear%1"_s.arg(n)};
    // Four buttons named imGet, imAdd, imEdit and imClear, each suffixed with the heir's number.
    // Clearing empties heir n through ClearHeir, and the last callback refreshes the heir tabs'
    // captions.
    for (QToolButton* b : PartyPictures(
             this, page, n, names, {}, code, [this, n] { ClearHeir(n); },
             [this] { UpdateHeirCaptions(); }))
        tools->addWidget(b);
    grid->addLayout(tools, 10, 0, 1, 4);
    // The stretch below the tools keeps every field at the top of a tall page.
    grid->setRowStretch(11, 1);
    return page;
}

// One sub-tab per heir, L::HeirCount of them, each titled by its ordinal. The tab widget is kept
// in the member pgKlironomoi.
QWidget* Tfiklironomies::BuildHeirsTab() {
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    pgKlironomoi = Named<QTabWidget>(content, u"pgKlironomoi"_s);
    for (int n = 1; n <= L::HeirCount; ++n)
        pgKlironomoi->addTab(BuildHeir(n), Ordinal(n, u"Κληρονόμος"_s));
    layout->addWidget(pgKlironomoi);
    return ScrolledPage(Tabs(), content, u"sbPage2"_s);
}

// The asset grid spans the full width at the top. Below it, liabilities and exemptions sit side by
// side in a 3:1 ratio, and row 0 takes the spare height.
QWidget* Tfiklironomies::BuildAssetsTab() {
    auto* content = new QWidget;
    const QString titles[] = {u"A/A"_s,           u"Περιγραφή"_s, u"Είδος"_s,        u"Κατηγορία"_s,
                              u"Αντικειμενική"_s, u"Αγοραία"_s,   u"Συνολική Αξία"_s};
    const int widths[] = {34, 347, 42, 61, 87, 69, 77};
    // titles and widths are parallel, with seven entries each, one per column of the asset grid.
    assets_ = new DeclAssets(AssetKind::Inheritance, u"Ενεργητικό"_s, titles, widths, content);
    // Three rows in sight at 1366 x 768, the liabilities' total under them; more when the
    // window has room.
    assets_->Grid()->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    assets_->KeepRowsInSight(3);
    // The statement button prints the statement for the current AssetsCode. Every Changed signal
    // from the grid recomputes the shown total through ShowAssetTotal.
    connect(assets_->StatementButton(), &QPushButton::clicked, this,
            [this] { KlirStatementClick(AssetsCode()); });
    connect(assets_, &DeclAssets::Changed, this, &Tfiklironomies::ShowAssetTotal);
    auto* total = new QHBoxLayout;
    total->addStretch(1);
    total->addWidget(new QLabel(u"Συνολική Αξία Ενεργητικού :"_s, assets_));
    auto* energ = Named<TEditReal>(assets_, u"edEnergSynolo"_s);
    SetReadOnlyLook(energ); // the sum of the assets' values
    energ->setMaximumWidth(160);
    total->addWidget(energ);
    // The cast holds only while DeclAssets lays itself out with a QVBoxLayout. The total row is
    // appended beneath the grid.
    static_cast<QVBoxLayout*>(assets_->layout())->addLayout(total);

    QGroupBox* path = BurdensGroup(content, u"Παθητικό"_s, u"edPath"_s, L::PathRowsShown,
                                   [this] { SumLiabilities(); });
    auto* pathGrid = static_cast<QGridLayout*>(path->layout());
    const int totalRow = L::PathRowsShown + 1;
    // The total's row is one past L::PathRowsShown. It has a right-aligned caption in column 2 and
    // the sum box in column 3.
    pathGrid->addWidget(new QLabel(u"Σύνολο :"_s, path), totalRow, 2, Qt::AlignRight);
    auto* pathTotal = Named<TEditReal>(path, u"edPathSynolo"_s);
    SetReadOnlyLook(pathTotal); // the sum of the values above
    pathGrid->addWidget(pathTotal, totalRow, 3);

    QGroupBox* apal = ExemptionsGroup(content, u"Για το υπ' αριθμ. περ. στοιχείο :"_s, true);
    auto* memo = Named<QPlainTextEdit>(content, u"MyMemo"_s);
    memo->hide();
    memo->setReadOnly(true); // the print's line breaker, never typed into

    auto* grid = new QGridLayout(content);
    grid->addWidget(assets_, 0, 0, 1, 2);
    grid->addWidget(path, 1, 0);
    grid->addWidget(apal, 1, 1, Qt::AlignTop);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(0, 1);
    return ScrolledPage(Tabs(), content, u"sbPage3"_s);
}

// Proxies and the representative sit above and the earlier gifts below, as TwoOverOne places them.
// gbAntik names the representative's group.
QWidget* Tfiklironomies::BuildEarlierTab() {
    auto* content = new QWidget;
    QGroupBox* proxies = ProxiesGroup(content, u"Πληρεξούσιο :"_s);
    QGroupBox* earlier = EarlierGiftsGroup(content, KlirLines::ProgColumns, true, kKlirProgTotals);
    QGroupBox* antik = RepresentativeGroup(content);
    antik->setObjectName(u"gbAntik"_s);
    TwoOverOne(content, proxies, antik, earlier);
    return ScrolledPage(Tabs(), content, u"sbPage4"_s);
}

// Each choice, amount box, check and the first-residence group on this tab is handed calc, which
// runs CalcTax and refills grDorea.
QWidget* Tfiklironomies::BuildTaxTab() {
    auto* content = new QWidget;
    grDorea = TaxGrid(content);
    auto* more =
        new QGroupBox(u"Ο υπολογισμός του ΦΟΡΟΥ γίνεται ξεχωριστά για κάθε κληρονόμο"_s, content);
    auto* moreLayout = new QVBoxLayout(more);
    const auto calc = [this] { CalcTax(); };
    // The five items are heirs 1 to 5, and the tax is computed for the one chosen.
    moreLayout->addWidget(TaxChoice(more, u"rgKlirNum"_s,
                                    u"Δηλώστε για ποιον κληρονόμο θέλετε να υπολογιστεί ο φόρος"_s,
                                    {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s}, calc));
    moreLayout->addWidget(TaxChoice(more, u"rgKatigoria"_s,
                                    u"Κατηγορία κατάταξης συγγένειας κληρονόμου"_s,
                                    {u"Α"_s, u"Β"_s, u"Γ"_s}, calc));
    // The three amounts' fields are alike.
    moreLayout->addLayout(TaxAmounts(more, u"Φορολογητέα Αξία Κληρονομικής Μερίδας"_s, calc));
    moreLayout->addWidget(TaxCheck(
        more, u"cbAnapiros"_s, u"Ο κληρονόμος ή κληροδόχος έχει αναπηρία τουλάχιστον 67%"_s, calc));
    moreLayout->addWidget(
        TaxCheck(more, u"cbAnilikos"_s,
                 u"Ο κληρονόμος ή κληροδόχος είναι ανήλικο τέκνο του κληρονομούμενου"_s, calc));
    moreLayout->addWidget(FirstResidenceGroup(more, calc));
    TaxTabLayout(content, grDorea, more);
    return ScrolledPage(Tabs(), content, u"ScrollBox14"_s);
}
