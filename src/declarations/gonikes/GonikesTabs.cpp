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
#include "declarations/frame/DeclBoxes.h"
#include "declarations/frame/DeclParties.h"
#include "declarations/gonikes/GONIKES.h"
#include "declarations/gonikes/GonikesLines.h"
#include "declarations/gonikes/GonikesPrintFlow.h"
#include "declarations/gonikes/GonikesTax.h"

using namespace Qt::StringLiterals;

namespace {

QCheckBox* Check(QWidget* parent, const QString& name, const QString& caption) {
    auto* box = Named<QCheckBox>(parent, name);
    box->setText(caption);
    return box;
}

// A caption followed by the "ΝΑΙ" and "ΟΧΙ" boxes of a pair, each ticked on its own.
QHBoxLayout* YesNo(QWidget* parent, const QString& caption, const QString& first,
                   const QString& firstCaption, const QString& second,
                   const QString& secondCaption) {
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(caption, parent);
    label->setWordWrap(true);
    row->addWidget(label, 1);
    row->addWidget(Check(parent, first, firstCaption));
    row->addWidget(Check(parent, second, secondCaption));
    return row;
}

// A tab whose content scrolls when the window is smaller than it.
QScrollArea* Scrolled(QWidget* parent, QWidget* content) {
    auto* area = new QScrollArea(parent);
    area->setWidget(content);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    return area;
}

} // namespace

QGroupBox* TfiGonikes::BuildParty(QWidget* parent, int n, const QString& caption) {
    auto* group = new QGroupBox(caption, parent);
    const auto box = [group, n](int k) -> QLineEdit* {
        const QString name = u"edDor%1D%2"_s.arg(n).arg(k);
        QLineEdit* e = k == 1 ? Named<TEditAFM>(group, name) : Named(group, name);
        if (k != GonikesLines::KinshipBox)
            SetReadOnlyLook(e); // filled from the parties register
        return e;
    };
    auto* grid = new QGridLayout(group);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    const std::pair<int, const char16_t*> own[] = {
        {1, u"Α.Φ.Μ. :"},           {2, u"Επώνυμο :"},       {3, u"Όνομα :"},
        {4, u"Όνομα Πατέρα :"},     {5, u"Όνομα Συζύγου :"}, {6, u"ΔΟΥ Εισοδήματος :"},
        {7, u"Τηλέφωνο :"},         {8, u"Συγγένεια :"},     {19, u"Τόπος Γέννησης :"},
        {20, u"Ημ/νία Γέννησης :"},
    };
    int i = 0;
    for (const auto& [k, label] : own) {
        grid->addWidget(new QLabel(QString::fromUtf16(label), group), i / 2, (i % 2) * 2);
        grid->addWidget(box(k), i / 2, (i % 2) * 2 + 1);
        ++i;
    }
    // The home and business addresses: municipality, town, street, number, postcode.
    const auto address = [&](const QString& title, int first) {
        auto* g = new QGroupBox(title, group);
        auto* form = new QFormLayout(g);
        const std::pair<int, const char16_t*> rows[] = {{first + 3, u"Δήμος :"},
                                                        {first + 4, u"Πόλη / Δ.Δ. :"},
                                                        {first, u"Οδός :"},
                                                        {first + 1, u"Αριθμός :"},
                                                        {first + 2, u"Τ.Κ. :"}};
        for (const auto& [k, label] : rows) {
            QLineEdit* e = box(k);
            e->setParent(g);
            form->addRow(QString::fromUtf16(label), e);
        }
        return g;
    };
    const int row = (i + 1) / 2;
    grid->addWidget(address(u"Διεύθυνση Κατοικίας"_s, 9), row, 0, 1, 2);
    grid->addWidget(address(u"Διεύθυνση Επαγγέλματος"_s, 14), row, 2, 1, 2);
    auto* code = Named<TEditInt>(group, u"edDor%1D21"_s.arg(n));
    code->hide();

    auto* tools = new QHBoxLayout;
    tools->addStretch(1);
    const std::array<QString, 4> names =
        n == 1 ? std::array{u"imFindAFMFDr"_s, u"imAdd"_s, u"imEdit"_s, u"imClear"_s}
               : std::array{u"Image1"_s, u"Image2"_s, u"Image3"_s, u"Image4"_s};
    for (QToolButton* b : PartyPictures(
             this, group, n, names, {}, code, [this, n] { ClearParty(n); }, [] {}))
        tools->addWidget(b);
    grid->addLayout(tools, row + 1, 0, 1, 4);
    return group;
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

    auto* assets = new QGroupBox(u"Περιουσιακά στοιχεία"_s, content);
    auto* assetsLayout = new QVBoxLayout(assets);
    auto* buttons = new QHBoxLayout;
    const std::pair<const char*, const char16_t*> commands[] = {
        {"btInsertPerioysia", u"Εισαγωγή"},
        {"btModifyPerioysia", u"Μεταβολή"},
        {"btDetelePerioysia", u"Διαγραφή"},
        {"btPrintEnergitiko", u"Εκτύπωση κατάστασης"},
    };
    QList<QPushButton*> pushes;
    for (const auto& [name, caption] : commands) {
        auto* b = Named<QPushButton>(assets, QLatin1String(name));
        b->setText(QString::fromUtf16(caption));
        buttons->addWidget(b);
        pushes << b;
    }
    buttons->addStretch(1);
    connect(pushes[0], &QPushButton::clicked, this, &TfiGonikes::btInsertPerioysiaClick);
    connect(pushes[1], &QPushButton::clicked, this, &TfiGonikes::btModifyPerioysiaClick);
    connect(pushes[2], &QPushButton::clicked, this, &TfiGonikes::btDetelePerioysiaClick);
    connect(pushes[3], &QPushButton::clicked, this, [this] { GonikesStatementClick(assetsCode_); });
    dbgPerDetails = Named<QTableWidget>(assets, u"dbgPerDetails"_s);
    dbgPerDetails->setColumnCount(6);
    dbgPerDetails->setHorizontalHeaderLabels({u"A/A"_s, u"Περιγραφή"_s, u"Είδος"_s, u"Κατηγορία"_s,
                                              u"Αντικειμενική Αξία"_s, u"Δηλωθείσα Αξία"_s});
    const int widths[] = {34, 347, 42, 61, 106, 91};
    // No narrower than its title, which would show cut.
    for (int c = 0; c < 6; ++c)
        dbgPerDetails->setColumnWidth(
            c, std::max(widths[c], dbgPerDetails->horizontalHeader()->sectionSizeHint(c)));
    dbgPerDetails->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    dbgPerDetails->verticalHeader()->hide();
    dbgPerDetails->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgPerDetails->setSelectionMode(QAbstractItemView::SingleSelection);
    dbgPerDetails->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(dbgPerDetails, &QTableWidget::cellDoubleClicked, this,
            &TfiGonikes::btModifyPerioysiaClick);
    assetsLayout->addLayout(buttons);
    assetsLayout->addWidget(dbgPerDetails, 1);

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
    grid->addWidget(assets, 1, 0);
    grid->addWidget(apal, 1, 1, Qt::AlignTop);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(1, 1);
    return Scrolled(Tabs(), content);
}

QWidget* TfiGonikes::BuildEarlierTab() {
    auto* content = new QWidget;
    auto* proxies = new QGroupBox(u"Στοιχεία πληρεξουσίων"_s, content);
    auto* proxiesLayout = new QHBoxLayout(proxies);
    const char16_t* proxyCaptions[] = {
        u"Α.Φ.Μ. :", u"Επώνυμο :", u"Όνομα :",     u"Οδός :",     u"Αριθμός :",
        u"Τ.Κ. :",   u"Δήμος :",   u"Δημ. Διαμ :", u"Τηλέφωνο :", u"Πληρεξούσιο έγγραφο"};
    for (int p = 1; p <= GonikesLayout::PlirexRows; ++p) {
        auto* g = new QGroupBox(u"%1ος πληρεξούσιος"_s.arg(p), proxies);
        auto* grid = new QGridLayout(g);
        for (int c = 1; c <= 10; ++c) { // two boxes a row, so that the tab fits the screen
            const QString name = u"edPlirex%1_%2"_s.arg(p).arg(c);
            const int r = c == 10 ? 5 : (c - 1) / 2, col = c == 10 ? 0 : (c - 1) % 2 * 2;
            grid->addWidget(new QLabel(QString::fromUtf16(proxyCaptions[c - 1]), g), r, col);
            grid->addWidget(c == 1 ? Named<TEditAFM>(g, name) : Named(g, name), r, col + 1, 1,
                            c == 10 ? 3 : 1); // the document takes the row
        }
        grid->setColumnStretch(1, 1);
        grid->setColumnStretch(3, 1);
        proxiesLayout->addWidget(g);
    }
    auto* docs = new QGroupBox(u"Δικαιολογητικά"_s, content);
    auto* docsForm = new QFormLayout(docs);
    const char16_t* letters[] = {u"α) :", u"β) :", u"γ) :", u"δ) :"};
    for (int k = 1; k <= 4; ++k)
        docsForm->addRow(QString::fromUtf16(letters[k - 1]), Named(docs, u"edDik%1"_s.arg(k)));

    auto* earlier = new QGroupBox(u"Προγενέστερες Δωρεές - Γονικές Παροχές ή Προίκες"_s, content);
    auto* g = new QGridLayout(earlier);
    const auto head = [&](const QString& text, int row, int column, int columns = 1) {
        auto* label = new QLabel(text, earlier);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        g->addWidget(label, row, column, 1, columns);
        return label;
    };
    head(u"Α/Α"_s, 0, 0);
    head(u"Αριθ. - Ημερομηνία Συμβολαίου"_s, 0, 1);
    head(u"Στοιχεία Συμβολαιογράφου"_s, 0, 2, 2);
    head(u"Αρ. Δήλωσης / Δ.Ο.Υ."_s, 0, 4);
    head(u"Αξία"_s, 0, 5, 2);
    head(u"Φόρος"_s, 0, 7, 2);
    head(u"Ονοματ/μο Γονέα"_s, 0, 9);
    head(u"ΑΦΜ"_s, 1, 2)->setToolTip(u"Δώστε τον ΑΦΜ του συμβολαιογράφου"_s);
    head(u"Ονοματεπώνυμο - Έδρα"_s, 1, 3);
    for (int c : {5, 7}) {
        head(u"Δρχ"_s, 1, c);
        head(u"Ευρώ"_s, 1, c + 1);
    }
    for (int r = 1; r <= GonikesLayout::ProgRows; ++r) {
        for (int c = 1; c <= 10; ++c) {
            const QString name = u"edProg%1_%2"_s.arg(r).arg(c);
            if (c >= 6 && c <= 9) {
                auto* value = Named<TEditReal>(earlier, name);
                connect(value, &KVEditBase::Exited, this, &TfiGonikes::ProgExit);
                g->addWidget(value, r + 1, c - 1);
            } else {
                QLineEdit* e = Named(earlier, name);
                if (c == 1)
                    e->setMaximumWidth(34);
                g->addWidget(e, r + 1, c - 1);
            }
        }
    }
    const int totals = GonikesLayout::ProgRows + 2;
    g->addWidget(new QLabel(u"Σύνολα :"_s, earlier), totals, 4, Qt::AlignRight);
    const char* totalNames[] = {"edSynolo1DRX", "edSynolo1EURO", "edSynolo2DRX", "edSynolo2EURO"};
    for (int i = 0; i < 4; ++i) {
        auto* total = Named<TEditReal>(earlier, QLatin1String(totalNames[i]));
        SetReadOnlyLook(total); // the sum of its column
        g->addWidget(total, totals, 5 + i);
    }
    for (int c : {1, 3, 4, 9})
        g->setColumnStretch(c, 2);
    for (int c : {2, 5, 6, 7, 8})
        g->setColumnStretch(c, 1);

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
    grDorea = Named<QTableWidget>(tab, u"grDorea"_s);
    grDorea->setRowCount(12);
    grDorea->setColumnCount(2);
    grDorea->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grDorea->horizontalHeader()->hide();
    grDorea->verticalHeader()->hide();
    grDorea->verticalHeader()->setDefaultSectionSize(20);
    grDorea->horizontalHeader()->setDefaultSectionSize(180);
    for (int r = 0; r < 12; ++r) {
        for (int c = 0; c < 2; ++c) {
            auto* cell = new QTableWidgetItem;
            if (r == 0 || c == 0) // the fixed row and column
                cell->setBackground(palette().button());
            else
                cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grDorea->setItem(r, c, cell);
        }
    }
    for (int r = 1; r <= GonikesTax::RowCount; ++r)
        grDorea->item(r, 0)->setText(GonikesTax::kRowTitles[size_t(r - 1)]);
    // The titles whole: the first column no narrower than the longest.
    grDorea->resizeColumnToContents(0);
    grDorea->setColumnWidth(0, std::max(180, grDorea->columnWidth(0)));
    grDorea->setFixedSize(grDorea->columnWidth(0) + 180 + 2 * grDorea->frameWidth(),
                          12 * 20 + 2 * grDorea->frameWidth());
    grDorea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grDorea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* more = new QGroupBox(u"Επιπλέον Πληροφοριακά Στοιχεία"_s, tab);
    auto* moreLayout = new QVBoxLayout(more);
    auto* rgType = new RadioGroup(QString(), {u"Γονική Παροχή"_s, u"Δωρεά"_s}, 2, more);
    rgType->setObjectName(u"rgType"_s);
    rgType->SetItemIndex(0);
    auto* rgKatigoria = new RadioGroup(u"Κατηγορία κατάταξης συγγένειας δωρητή - δωρεοδόχου"_s,
                                       {u"Α"_s, u"Β"_s, u"Γ"_s}, 3, more);
    rgKatigoria->setObjectName(u"rgKatigoria"_s);
    rgKatigoria->SetItemIndex(0);
    auto* amounts = new QFormLayout;
    const std::pair<const char*, const char16_t*> values[] = {
        {"edAxia", u"Φορολογητέα Αξία Δωρεάς ή Γ. Παροχής"},
        {"edProAxia", u"Αξία Προγενέστερων Δωρεών σε ΕΥΡΩ"},
        {"edProForos", u"Φόρος Προγενέστερων Δωρεών σε ΕΥΡΩ"},
    };
    for (const auto& [name, caption] : values) {
        auto* box = Named<TEditReal>(more, QLatin1String(name));
        box->setMaximumWidth(140);
        connect(box, &KVEditBase::Exited, this, [this, box] { AmountExit(box); });
        amounts->addRow(QString::fromUtf16(caption), box);
    }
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
