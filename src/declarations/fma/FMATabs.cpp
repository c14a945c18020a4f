// The transfer declaration's tabs, built: the boxes, their groups and captions. The wiring is
// the window's (FMA.cpp).
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/pickers/PickerWidgets.h"
#include "core/widgets/FieldKeys.h"
#include "core/widgets/KVEdits.h"
#include "core/widgets/ReadOnlyLook.h"
#include "core/widgets/ScrollBox.h"
#include "declarations/descriptions/SheetCheckList.h"
#include "declarations/fma/FMA.h"
#include "declarations/fma/FMATax.h"
#include "declarations/frame/DeclBoxes.h"
#include "declarations/frame/ResultGrid.h"

using namespace Qt::StringLiterals;

namespace {

// A group whose long caption wraps inside its frame instead of widening the tab.
QGroupBox* WrappedGroup(QWidget* parent, const QString& caption, QGridLayout*& grid) {
    // The group itself has no title; the caption is a word-wrapped label in row 0 spanning every
    // column. Callers must therefore start their own rows at 1, and the grid comes back through
    // the reference parameter for that.
    auto* group = new QGroupBox(parent);
    grid = new QGridLayout(group);
    auto* title = new QLabel(caption, group);
    title->setWordWrap(true);
    grid->addWidget(title, 0, 0, 1, -1);
    return group;
}

// A representative's (or the notary's) group: "edStoixeia" + k + field.
QGroupBox* ContactGroup(QWidget* parent, int k, const QString& caption, bool fname) {
    // For example, k = 3 and "Phone" give "edStoixeia3Phone", the name FmaLines uses to bind the
    // box to contact slot 3.
    const auto name = [k](const char* field) {
        return u"edStoixeia%1%2"_s.arg(k).arg(QLatin1String(field));
    };
    QGroupBox* g = BoxGroup(parent, caption,
                            {{u"Επώνυμο :"_s, Named(parent, name("BigName"))},
                             {u"Όνομα :"_s, Named(parent, name("Name"))},
                             {u"Διεύθυνση :"_s, Named(parent, name("Address"))},
                             {u"Τηλέφωνο :"_s, Named(parent, name("Phone"))},
                             {u"Α.Φ.Μ. :"_s, Named<TEditAFM>(parent, name("AFM"))}});
    // The cast relies on BoxGroup laying its rows in a QFormLayout; only representatives 3 and 4
    // get the father's or spouse's name box.
    if (fname)
        static_cast<QFormLayout*>(g->layout())
            ->addRow(u"Όνομ/νυμο πατέρα ή συζ."_s, Named(g, name("FName")));
    return g;
}

// A group of captioned boxes laid two to a line, read across: the first tab is short of height
// on a laptop's screen, not of width. The boxes keep their order for Tab and Enter.
QGroupBox* PairedGroup(QWidget* parent, const QString& caption,
                       std::initializer_list<std::pair<QString, QWidget*>> rows) {
    auto* group = new QGroupBox(caption, parent);
    auto* grid = new QGridLayout(group);
    // Box number at goes on grid row at / 2, with its label in column (at % 2) * 2 and the box
    // just right of it. The seventh box (at = 6) is on row 3, label in column 0 and box in column
    // 1.
    int at = 0;
    for (const auto& [label, box] : rows) {
        // The boxes were made with another parent, so they are moved under the group that lays
        // them out.
        box->setParent(group);
        grid->addWidget(new QLabel(label, group), at / 2, (at % 2) * 2);
        grid->addWidget(box, at / 2, (at % 2) * 2 + 1);
        ++at;
    }
    // Only the box columns stretch, so the labels keep their width.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    return group;
}

} // namespace

void TfiFMA::BuildFirstTab() {
    // The groups scroll under the header when the window is shorter than they are.
    auto* tab = new QWidget;
    auto* gbSymb = ContactGroup(tab, 1, u"Στοιχεία Συμβολαιογράφου"_s, false);
    gbSymb->setObjectName(u"gbSymb"_s);
    auto* rgDilType = new RadioGroup(u"Είδος Δήλωσης"_s, {u"ΑΡΧΙΚΗ"_s, u"ΤΡΟΠΟΠΟΙΗΤΙΚΗ"_s}, 2, tab);
    rgDilType->setObjectName(u"rgDilType"_s);
    // The default is the first choice, index 0, which page 1 prints as the first of its two marks.
    rgDilType->SetItemIndex(0);
    auto* rgYpoboli =
        new RadioGroup(u"Υποβάλλεται ως"_s, {u"Δήλωση Φ.Π.Α."_s, u"Δήλωση Φ.Μ.Α."_s}, 2, tab);
    rgYpoboli->setObjectName(u"rgYpoboli"_s);
    // The default is index 1, which FillFmaPage1 prints on qrYpoboli2.
    rgYpoboli->SetItemIndex(1);
    // Their Down and Up are the first tab's moves; Left and Right choose.
    GiveUpDownToForm(rgDilType);
    GiveUpDownToForm(rgYpoboli);
    auto* others =
        PairedGroup(tab, u"Λοιπά Στοιχεία"_s,
                    {{u"Υποθηκοφυλακείο Κτηματ. Γραφείο :"_s, Named(tab, u"edYpotikof"_s)},
                     {u"Αρ. ημερ/νία αδείας οικοδομής :"_s, Named(tab, u"edAdeia"_s)},
                     {u"Πολεοδομική Αρχή :"_s, Named(tab, u"edPoleodomia"_s)},
                     {u"Υποκειμ./Υπόχρεος :"_s, Named(tab, u"edYpoxreos"_s)},
                     {u"ΔΟΥ (έδρας ή κατ.) :"_s, Named(tab, u"edDOYEdras"_s)},
                     {u"Α.Φ.Μ. :"_s, Named<TEditAFM>(tab, u"edAFMYpoxreoy"_s)},
                     {u"ΑΑ υποκατ. :"_s, Named(tab, u"edAAYpokat"_s)}});
    // Row 0 holds the notary and the two representatives; row 1 holds the two choices and the
    // other boxes spanning two columns.
    auto* grid = new QGridLayout;
    grid->addWidget(gbSymb, 0, 0);
    grid->addWidget(ContactGroup(tab, 3, u"Στοιχεία Αντίκλητου Αγοραστή"_s, true), 0, 1);
    grid->addWidget(ContactGroup(tab, 4, u"Στοιχεία Αντίκλητου Πωλητή"_s, true), 0, 2);
    auto* choices = new QVBoxLayout;
    choices->addWidget(rgDilType);
    choices->addWidget(rgYpoboli);
    choices->addStretch(1);
    grid->addLayout(choices, 1, 0);
    grid->addWidget(others, 1, 1, 1, 2);
    auto* content = new QVBoxLayout(tab);
    content->setContentsMargins(0, 0, 0, 0);
    content->addLayout(grid);
    content->addStretch(1);
    // Stretch 1 lets the scroll box take all the first tab's spare height under its header.
    FirstTabLayout()->addWidget(NewScrollBox(Tabs()->widget(0), tab), 1);
}

QWidget* TfiFMA::BuildDetailsTab() {
    auto* tab = new QWidget(Tabs());
    QGridLayout* objectiveGrid = nullptr;
    auto* objective = WrappedGroup(tab,
                                   u"ΑΞΙΑ (για ακίνητα που βρίσκονται σε περιοχές που ισχύει το "
                                   u"αντικειμενικό σύστημα προσδιορισμού)"_s,
                                   objectiveGrid);
    // Every value except edTropos is a real-number box; each gets a row under the wrapped caption,
    // starting at row 1.
    const std::pair<QString, QWidget*> values[] = {
        {u"Αντικειμενική ολόκληρου του ακινήτου :"_s, Named<TEditReal>(objective, u"edFullAxia"_s)},
        {u"Μεταβιβαζόμενου ποσοστού :"_s, Named<TEditReal>(objective, u"edAxiaPosost"_s)},
        {u"Καταβληθέν Τίμημα :"_s, Named<TEditReal>(objective, u"edTimima"_s)},
        {u"Κόστος Προϋπολογιστικό :"_s, Named<TEditReal>(objective, u"edKostosProipol"_s)},
        {u"Κόστος Απολογιστικό :"_s, Named<TEditReal>(objective, u"edKostosApolog"_s)},
        {u"Χρόνος και Τρόπος απόκτησης :"_s, Named(objective, u"edTropos"_s)}};
    int row = 1;
    for (const auto& [caption, box] : values) {
        auto* label = new QLabel(caption, objective);
        label->setBuddy(box); // a message names the box by it
        objectiveGrid->addWidget(label, row, 0);
        objectiveGrid->addWidget(box, row++, 1);
    }

    QGridLayout* mixedGrid = nullptr;
    auto* mixed = WrappedGroup(tab,
                               u"ΑΞΙΑ (για ακίνητα που βρίσκονται σε περιοχές που ισχύει το "
                               u"μικτό σύστημα προσδιορισμού)"_s,
                               mixedGrid);
    // Column names build the box names: column "TotalAxiaAB" in row 2 gives "edTotalAxiaAB2", as
    // listed in FmaLines.
    const char* columns[] = {"AntikAxia", "DilAxia", "TotalAxiaAB", "TempAxia", "TotalAxiaAC"};
    const char16_t* titles[] = {u"Αντικειμενική (α)", u"Δηλωθείσα (β)", u"Συνολική αξία (α) + (β)",
                                u"Προσωρινή (γ)", u"Συνολική αξία (α) + (γ)"};
    // Column titles go in row 1, under the caption; the value rows below are on grid rows 2 to 6.
    for (int c = 0; c < 5; ++c)
        mixedGrid->addWidget(new QLabel(QString::fromUtf16(titles[c]), mixed), 1, c);
    for (int r = 1; r <= 5; ++r) {
        for (int c = 0; c < 5; ++c) {
            auto* box = Named<TEditReal>(mixed, u"ed%1%2"_s.arg(QLatin1String(columns[c])).arg(r));
            // A message names the box by its column and row.
            box->setAccessibleName(u"%1, γραμμή %2"_s.arg(QString::fromUtf16(titles[c])).arg(r));
            // Columns 2 and 4 are the (α)+(β) and (α)+(γ) totals, stored as plain Real fields.
            if (c == 2 || c == 4)
                SetReadOnlyLook(box); // the row's totals, computed
            // Leaving any cell of the mixed grid runs CalcAxiesExit.
            connect(box, &KVEditBase::Exited, this, &TfiFMA::CalcAxiesExit);
            mixedGrid->addWidget(box, r + 1, c);
        }
    }
    auto* apodoxi = Named(mixed, u"edApodoxiTempAxias"_s);
    // The acceptance text also decides MixedTotal's choice, so leaving it recalculates as well.
    connect(apodoxi, &KVEditBase::Exited, this, &TfiFMA::CalcAxiesExit);
    mixedGrid->addWidget(new QLabel(u"Αποδοχή προσωρινής αξίας"_s, mixed), 7, 0, 1, 2);
    mixedGrid->addWidget(apodoxi, 7, 2, 1, 3);

    auto* epik =
        BoxGroup(tab, u"Στοιχεία Εμπράγματου Δικαιώματος"_s,
                 {{u"Χρονική διάρκεια για την οποία συνίσταται εμπράγματο δικαίωμα :"_s,
                   Named(tab, u"edEpikDiarkeia"_s)},
                  {u"Ημερομηνία Γέννησης Επικαρπωτή :"_s, Named(tab, u"edEpikHmerominia"_s)},
                  {u"Α.Φ.Μ. :"_s, Named<TEditAFM>(tab, u"edEpikAFM"_s)},
                  {u"Ονοματεπώνυμο :"_s, Named(tab, u"edEpikBigName"_s)}});
    // The first caption is long, so its box wraps to a line of its own rather than widening the
    // group.
    static_cast<QFormLayout*>(epik->layout())->setRowWrapPolicy(QFormLayout::WrapLongRows);

    auto* first = new QGroupBox(u"Απαλλαγή πρώτης κατοικίας"_s, tab);
    auto* firstForm = new QFormLayout(first);
    auto* cbApalFirst = Named<QCheckBox>(first, u"cbApalFirst"_s);
    cbApalFirst->setText(u"ΝΑΙ"_s);
    // QCheckBox::clicked fires on a user click but not on setChecked, so loading a record does not
    // run ApalFirstClick.
    connect(cbApalFirst, &QCheckBox::clicked, this, &TfiFMA::ApalFirstClick);
    auto* rgKatast = new RadioGroup(
        u"Οικογενειακή κατάσταση"_s,
        {u"ΕΓΓΑΜΟΣ (Η) ή ΑΝΑΠΗΡΟΣ"_s, u"ΑΓΑΜΟΣ (Η)"_s, u"ΧΗΡΟΣ (Α)"_s, u"ΔΙΑΖΕΥΓΜΕΝΟΣ (Η)"_s}, 2,
        first);
    rgKatast->setObjectName(u"rgKatast"_s);
    // Index -1 leaves none of the four chosen until the user picks one.
    rgKatast->SetItemIndex(-1);
    firstForm->addRow(u"Ζητώ απαλλαγή πρώτης κατοικίας :"_s, cbApalFirst);
    firstForm->addRow(rgKatast);
    firstForm->addRow(u"Αρ. Προστατευόμενων παιδιών :"_s, Named<TEditInt>(first, u"edTekna"_s));

    auto* other = new QGroupBox(u"Λοιπές απαλλαγές"_s, tab);
    auto* otherForm = new QFormLayout(other);
    auto* cbApalAgrot = Named<QCheckBox>(other, u"cbApalAgrot"_s);
    cbApalAgrot->setText(u"ΝΑΙ"_s);
    connect(cbApalAgrot, &QCheckBox::clicked, this, &TfiFMA::ApalAgrotClick);
    // No caption of its own; the form row's label names it.
    auto* rgNeosAgrot = new RadioGroup(QString(), {u"ΝΑΙ"_s, u"ΟΧΙ"_s}, 2, other);
    rgNeosAgrot->setObjectName(u"rgNeosAgrot"_s);
    rgNeosAgrot->SetItemIndex(-1);
    auto* cbPrevApal = Named<QCheckBox>(other, u"cbPrevApal"_s);
    cbPrevApal->setText(u"ΝΑΙ"_s);
    otherForm->addRow(u"Ζητώ αγροτική απαλλαγή :"_s, cbApalAgrot);
    otherForm->addRow(u"Στρέμματα :"_s, Named<TEditInt>(other, u"edStremata"_s));
    otherForm->addRow(u"Αξία :"_s, Named<TEditInt>(other, u"edStremataAxia"_s));
    otherForm->addRow(u"Νέος Αγρότης :"_s, rgNeosAgrot);
    otherForm->addRow(u"Προηγούμενες απαλλαγές :"_s, cbPrevApal);
    otherForm->addRow(u"Στρέμματα :"_s, Named<TEditInt>(other, u"edPrevStremata"_s));
    otherForm->addRow(u"Αξία :"_s, Named<TEditInt>(other, u"edPrevStremataAxia"_s));

    // Placed so that the tab fits a screen 1366 pixels wide.
    auto* grid = new QGridLayout(tab);
    grid->addWidget(objective, 0, 0);
    grid->addWidget(mixed, 0, 1, 1, 2);
    grid->addWidget(epik, 1, 0);
    grid->addWidget(first, 1, 1);
    grid->addWidget(other, 1, 2);
    grid->setRowStretch(2, 1);
    return tab;
}

QWidget* TfiFMA::BuildPerigrafiTab() {
    auto* tab = new QWidget(Tabs());
    auto* gbLoadFromFYAA = new QGroupBox(u"Κατάλογος φύλλων υπολογισμού"_s, tab);
    gbLoadFromFYAA->setObjectName(u"gbLoadFromFYAA"_s);
    // Sheets stay in the order FillSheetList adds them.
    clsFromFYAA = new SheetCheckList(SheetCheckList::Order::AsGiven, gbLoadFromFYAA);
    clsFromFYAA->setObjectName(u"clsFromFYAA"_s);
    auto* btSelectedFYAA = new QPushButton(u"Μεταφορά στις παρατηρήσεις"_s, gbLoadFromFYAA);
    btSelectedFYAA->setObjectName(u"btSelectedFYAA"_s);
    connect(btSelectedFYAA, &QPushButton::clicked, this, &TfiFMA::btSelectedFYAAClick);
    auto* listLayout = new QVBoxLayout(gbLoadFromFYAA);
    listLayout->addWidget(clsFromFYAA, 1);
    listLayout->addWidget(btSelectedFYAA);
    // Hidden at first; FillSheetList shows the group only when the act has saved sheets.
    gbLoadFromFYAA->hide();

    auto* notes = new QGroupBox(u"Παρατηρήσεις"_s, tab);
    auto* memo = new SheetDropMemo(notes);
    memo->setObjectName(u"mmDetails"_s);
    memo->setAccessibleName(u"Περιγραφή Ακινήτου"_s); // as a message names it
    // A drop from the sheet list appends that sheet's description to the memo through
    // AppendDescription.
    connect(memo, &SheetDropMemo::Dropped, this, &TfiFMA::AppendDescription);
    // The field keeps the memo for AppendDescription and CalcTax, and its object name binds it to
    // L::Details.
    mmDetails = memo;
    auto* notesLayout = new QVBoxLayout(notes);
    notesLayout->addWidget(memo);

    auto* layout = new QHBoxLayout(tab);
    // The list takes one third of the width and the notes two thirds.
    layout->addWidget(gbLoadFromFYAA, 1);
    layout->addWidget(notes, 2);
    return tab;
}

QWidget* TfiFMA::BuildForosTab() {
    auto* tab = new QWidget(Tabs());
    // Both notices start hidden and wrap, so a long message grows downward rather than widening
    // the tab.
    lbErrorMessage1 = Named<QLabel>(tab, u"lbErrorMessage1"_s);
    lbErrormessage2 = Named<QLabel>(tab, u"lbErrormessage2"_s);
    for (QLabel* notice : {lbErrorMessage1, lbErrormessage2}) {
        notice->setWordWrap(true);
        QPalette p = notice->palette();
        p.setColor(QPalette::WindowText, QColor(0xA0, 0x00, 0x00)); // dark red, 7:1 on grey
        notice->setPalette(p);
        notice->hide();
    }
    // Wide enough for the longest row title and a buyer's surname on a 1366-pixel screen.
    grFMA = ResultGrid(tab, u"grFMA"_s, FmaTax::RowCount + 1, FmaTax::ColumnCount + 1,
                       FmaTax::kRowTitles, 150, 300);

    auto* more = new QGroupBox(u"Επιπλέον Πληροφοριακά Στοιχεία"_s, tab);
    auto* moreLayout = new QVBoxLayout(more);
    auto* cbOikopedo = Named<QCheckBox>(more, u"cbOikopedo"_s);
    cbOikopedo->setText(u"Η μεταβιβαζόμενη ιδιοκτησία είναι ΟΙΚΟΠΕΔΟ"_s);
    auto* cbPirosb = Named<QCheckBox>(more, u"cbPirosb"_s);
    cbPirosb->setText(u"Πυροσβεστική στην περιοχή του ακινήτου"_s);
    // Hidden, yet it is still connected to CalcTax below and still bound to L::Pirosb through
    // FmaLines.
    cbPirosb->hide();
    moreLayout->addWidget(cbOikopedo);
    moreLayout->addWidget(cbPirosb);
    auto* island =
        new QGroupBox(u"Κατοικεί μόνιμα σε νησί με πληθυσμό κάτω των 3.100 κατοίκων"_s, tab);
    auto* islandLayout = new QHBoxLayout(island);
    QList<QCheckBox*> ticks{cbOikopedo, cbPirosb};
    // One tick per buyer, named cbAgor1 to cbAgor5 to match L::Agor(i).
    for (int i = 1; i <= FmaTax::PartyCount; ++i) {
        auto* cb = Named<QCheckBox>(island, u"cbAgor%1"_s.arg(i));
        islandLayout->addWidget(cb);
        ticks << cb;
    }
    // Every tick on this tab recomputes the tax at once, so the grid follows each click.
    for (QCheckBox* cb : ticks)
        connect(cb, &QCheckBox::clicked, this, &TfiFMA::CalcTax);

    // The notices sit above the grid and the extra ticks below it; the final stretch keeps them
    // all at the top.
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(lbErrorMessage1);
    layout->addWidget(lbErrormessage2);
    layout->addWidget(grFMA);
    layout->addWidget(more);
    layout->addWidget(island);
    layout->addStretch(1);
    return tab;
}
