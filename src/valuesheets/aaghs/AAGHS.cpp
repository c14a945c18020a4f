#include "AAGHS.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/office/Files.h"
#include "core/records/Entypa.h"
#include "core/sheets/PersonSlot.h"
#include "core/sheets/SheetBoxes.h"
#include "core/state/CoreState.h"
#include "core/widgets/FieldKeys.h"
#include "core/widgets/GreekKeyEdit.h"
#include "core/widgets/LHelp.h"
#include "core/widgets/ReadOnlyLook.h"
#include "core/workforms/WorkForms.h"
#include "platform/base/ObjectNames.h"
#include "refdata/address/Address.h"
#include "valuesheets/aaghs/AAGHSLines.h"
#include "valuesheets/aaghs/AAGHSPrint.h"
#include "valuesheets/aaghs/AAGHSRecalc.h"
#include "valuesheets/summary/SummPrint.h"

using namespace Qt::StringLiterals;

namespace {

SheetFrameSetup AaghsSetup() {
    namespace F = AaghsLayout;
    SheetFrameSetup s;
    s.kind = AaghsRecord::Kind;
    s.caption = u"(Εντυπο ΑΑΓΗΣ) Υπολογισμός Αξίας  ΓΗΣ εκτός σχεδίου πόλης"_s;
    s.saveQuestion = u"Να γίνει αποθήκευση της δήλωσης ΑΑΓΗΣ στο αρχείο πριν την έξοδο ;"_s;
    s.helpFile = u"Param\\LhAAGHS.TXT"_s; // its sections chosen by page, below
    s.record = []() -> SheetRecord& { return Core().CurAaghs; };
    s.table = {[]() -> OfficeTable& { return Files().tblAAGHS; },
               [](Table& t, qint32) { SaveAaghsEntypo(t); }, false};
    s.codeEdit = u"edAAGHSCode"_s;
    s.doy = F::DOY;
    s.etos = F::Etos;
    s.calcDate = F::AxiesCalcDate;
    s.persons = F::Persons;
    s.personCount = F::PersonCount;
    s.printout = [] { return Printout(AaghsPages(), Core().CurAaghs); };
    s.a3 = true;
    s.summary = &PrintSummaryAaghs;
    return s;
}

// A key that the boxes of numbers do not take: Enter, a blank, a Latin or Greek letter.
bool NumberBoxRefuses(const QObject* box, const QKeyEvent& key) {
    const auto named = [box](const char* name) {
        return box->objectName().compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
    };
    if (!std::any_of(std::begin(AaghsSheet::NumberBoxes), std::end(AaghsSheet::NumberBoxes), named))
        return false;
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
        return true;
    const QString t = key.text();
    if (t.size() != 1)
        return false;
    const char16_t c = t[0].unicode();
    return c == u' ' || (c >= u'A' && c <= u'z') || (c >= u'\u0386' && c <= u'\u03CE');
}

} // namespace

TfiAAGHS::TfiAAGHS(QWidget* parent)
    : SheetFrame(AaghsSetup(), parent), boxes_(new SheetBoxes(AaghsSheet::Boxes(), this)) {
    const QList<SheetBoxes::Tab> tabs = boxes_->BuildTabs(this);
    // Built before the button is looked up: the arguments of one call run in no set order.
    QWidget* location = BuildLocationPage();
    AddTab(location, u"Αγροτεμάχιο"_s, FindByName<QWidget>(this, u"btGetDimo"_s));
    // The first calculation page, the basic value, the plot value with its buildings, and the
    // further exploitation.
    const int first = AaghsSheet::FirstBuildingTab;
    QList<QWidget*> buildings;
    for (int b = 0; b < AaghsSheet::BuildingTabs; ++b)
        buildings << tabs[first + b].page;
    QTabWidget* pgKtismata = PlaceBuildings(tabs[first - 1].page, buildings,
                                            tabs[first + AaghsSheet::BuildingTabs].page);
    QWidget* bar = pgKtismata->tabBar();
    for (int t : {0, 1, first - 1, first + AaghsSheet::BuildingTabs + 1}) {
        AddTab(tabs[t].page, tabs[t].caption, t == first - 1 ? bar : tabs[t].first);
        calcPages_ << tabs[t].page;
    }
    AddPart(boxes_);
    SetValueBox(boxes_->Box(QLatin1String(AaghsSheet::ValueBox)));
    connect(boxes_, &SheetBoxes::Changed, this, &TfiAAGHS::ChangeDilosi);
    connect(boxes_, &SheetBoxes::HelpClicked, this, &TfiAAGHS::LabelHelpClick);
    connect(boxes_, &SheetBoxes::Clicked, this, &TfiAAGHS::BoxClicked);
    connect(boxes_, &SheetBoxes::Exited, this, [this] { Calculate(); });
    // Entering the first calculation page computes; another owner's tab is a change.
    connect(Tabs(), &QTabWidget::currentChanged, this, [this](int index) {
        if (Tabs()->widget(index) == calcPages_.first())
            Calculate();
    });
    connect(Persons()->Tabs(), &QTabWidget::currentChanged, this, &TfiAAGHS::ChangeDilosi);
    // The land sheet's person captions follow an added party too, not only a found one.
    for (int n = 1; n <= Persons()->Count(); ++n)
        connect(Persons()->Slot(n), &PersonSlot::PartyAdded, Persons(),
                &PersonTabs::SetYpoxTabCaptions);

    // The size bands follow the area; the computed 405 boxes are not typed into.
    for (const char* band : {"cb404a", "cb404b", "cb404c", "cb404d"})
        boxes_->Box(QLatin1String(band))->setEnabled(false);
    for (const char* computed : {"ed405", "ed405I", "ed405III"})
        SetReadOnlyBox(qobject_cast<QLineEdit*>(boxes_->Box(QLatin1String(computed))));
    for (const char* index : AaghsSheet::Indexes)
        boxes_->SetValue(QLatin1String(index), -1);
    FinishFrame();
}

void TfiAAGHS::Register() {
    RegisterWorkForm(u"acAAGHS"_s, [](QWidget* parent) { return new TfiAAGHS(parent); });
    RegisterRecordRecalc(u"acAAGHS"_s, &RecalcAaghsRecord);
}

QWidget* TfiAAGHS::BuildLocationPage() {
    auto* page = new QWidget(this);
    auto* prices = new QGroupBox(u"Τιμές εκκίνησης αγροτεμαχίου"_s, page);
    auto* pricesForm = new QFormLayout(prices);
    const auto place = [this](QFormLayout* form, const char16_t* caption, const char* name) {
        QWidget* box = boxes_->Box(QLatin1String(name));
        form->addRow(QString::fromUtf16(caption), box);
        box->show();
        return qobject_cast<QLineEdit*>(box);
    };
    // Given by the land zone chosen: shown, not typed.
    SetReadOnlyBox(place(pricesForm, u"Αρχική Βασική Αξία Α.Β.Α.  =", "edABA"));
    SetReadOnlyBox(place(pricesForm, u"Ειδική Βασική Αξία Ε.Β.Α.  =", "edEBA"));
    SetReadOnlyBox(place(pricesForm, u"ΤΟ' Αρχ  =", "edTOarx"));
    for (const char* name : {"edABA", "edEBA", "edTOarx"})
        boxes_->Box(QLatin1String(name))->setMaximumWidth(130);

    auto* btGetDimo = new QPushButton(u"Βρες τη Γεωγραφική θέση "_s, page);
    btGetDimo->setObjectName(u"btGetDimo"_s);
    connect(btGetDimo, &QPushButton::clicked, this, &TfiAAGHS::sbSelectDimoClick);

    auto* gbDimos = new QGroupBox(u"Επιλεγμένη Θέση Ακινήτου"_s, page);
    gbDimos->setObjectName(u"gbDimos"_s);
    auto* dimosForm = new QFormLayout(gbDimos);
    // Typed Latin letters go in as the Greek capitals of their keys.
    InstallGreekKeys(place(dimosForm, u"Νομός - Νομαρχία :", "edNomarxia"));
    InstallGreekKeys(place(dimosForm, u"Δήμος - Κοινότητα :", "edDimos"));
    InstallGreekKeys(place(dimosForm, u"Διεύθυνση. :", "edAdress"));
    InstallGreekKeys(place(dimosForm, u"Θέση - Τοπονυμία :", "edThesi"));
    InstallGreekKeys(place(dimosForm, u"Δημοτικό - Κοινοτικό Διαμέρισμα  :", "edDimDiam"));

    // Between the prices it fills and the place, as it stands.
    QWidget::setTabOrder(boxes_->Box(QLatin1String("edNomarxia"))->previousInFocusChain(),
                         btGetDimo);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(prices);
    layout->addWidget(btGetDimo, 0, Qt::AlignLeft);
    layout->addWidget(gbDimos);
    layout->addStretch(1);
    return page;
}

QTabWidget* TfiAAGHS::PlaceBuildings(QWidget* plotPage, QList<QWidget*> buildings,
                                     QWidget* further) {
    QWidget* page = SheetBoxes::PageOf(plotPage);
    // The page's own scroll area carries the buildings' lines: each building's tab is as tall
    // as its lines, so none of them hides behind a scroll area of its own.
    const auto unscrolled = [page](QWidget* tab) {
        QWidget* lines = static_cast<QScrollArea*>(tab)->takeWidget();
        lines->setParent(page);
        delete tab;
        return lines;
    };
    auto* pgKtismata = new QTabWidget(page);
    pgKtismata->setObjectName(u"pgKtismata"_s);
    for (int b = 0; b < buildings.size(); ++b)
        pgKtismata->addTab(unscrolled(buildings[b]), u"Κτήριο %1"_s.arg(b + 1));
    // The further buildings' lines below the tabs, and the buildings' own pages' print.
    QWidget* tail = unscrolled(further);
    auto* btPrintKtismata = new QPushButton(u"Εκτύπωση συμπλ.σελίδων"_s, page);
    btPrintKtismata->setObjectName(u"btPrintKtismata"_s);
    connect(btPrintKtismata, &QPushButton::clicked, this, [this] {
        OnFinishedForm([this] {
            if (RecordForPrint())
                PrintAaghsBuildings(Core().CurAaghs);
        });
    });
    auto* outer = static_cast<QVBoxLayout*>(page->layout());
    const int stretch = outer->count() - 1;
    outer->insertWidget(stretch, pgKtismata);
    outer->insertWidget(stretch + 1, tail);
    outer->insertWidget(stretch + 2, btPrintKtismata, 0, Qt::AlignLeft);

    // The page starts at the buildings' tab bar, where Left and Right choose the building and
    // Enter or Tab goes to its first box. The common line 301 above the bar comes after the
    // page's other stops, so the moves round the page pass it just before the bar.
    QList<QWidget*> order{pgKtismata->tabBar()};
    for (int b = 0; b < pgKtismata->count(); ++b)
        order << FocusStopsIn(pgKtismata->widget(b));
    order << FocusStopsIn(tail) << btPrintKtismata << boxes_->Box(QLatin1String("ed301"));
    ChainTabOrder(order);
    return pgKtismata;
}

void TfiAAGHS::sbSelectDimoClick() {
    SelectDimosAgros(this, &PrintAaghsGeoDetails);
    Calculate();
}

void TfiAAGHS::BoxClicked(const QString& name) {
    const QByteArray latin = name.toLatin1();
    const SheetBox* row = boxes_->Row(latin.constData());
    clicked_ = {};
    if (row && row->group) {
        int place = 0;
        for (const SheetBox& other : boxes_->Table()) {
            if (&other == row)
                break;
            place += other.group == row->group ? 1 : 0;
        }
        clicked_ = {row->group, place};
    }
    Calculate();
    clicked_ = {};
}

void TfiAAGHS::Calculate() {
    if (CanCalculate)
        ShowValue(AaghsSheet::Run(*boxes_, clicked_));
}

void TfiAAGHS::LabelHelpClick(const QString& caption) {
    // One section per calculation page, whichever of its labels was clicked.
    const qsizetype page = calcPages_.indexOf(Tabs()->currentWidget());
    QString key = page >= 0 ? u"[S] %1."_s.arg(page + 1) : caption;
    if (key.endsWith(u')'))
        key.chop(1);
    ShowHelpSection(u"Param\\LhAAGHS.TXT"_s, key);
}

bool TfiAAGHS::OnCalcPage(const QObject* watched) const {
    const auto* widget = qobject_cast<const QWidget*>(watched);
    return widget &&
           std::any_of(calcPages_.begin(), calcPages_.end(), [widget](const QWidget* page) {
               return page == widget || page->isAncestorOf(widget);
           });
}

bool TfiAAGHS::FormKeyDown(QObject* watched, const QKeyEvent& key) {
    // Only the calculation pages turn the persons' tabs; there the boxes typed in give up their
    // word moves to it.
    if (!OnCalcPage(watched))
        return false;
    int step = 0;
    switch (key.key()) {
    case Qt::Key_PageUp:
    case Qt::Key_Left:
        step = -1;
        break;
    case Qt::Key_PageDown:
    case Qt::Key_Right:
        step = 1;
        break;
    default:
        return false;
    }
    QTabWidget* persons = Persons()->Tabs();
    persons->setCurrentIndex(qBound(0, persons->currentIndex() + step, persons->count() - 1));
    return true;
}

bool TfiAAGHS::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods =
            key.modifiers() &
            (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        if (mods == Qt::ControlModifier && FormKeyDown(watched, key))
            return true;
        // F3 picks the place from the party, header and location boxes, unless Alt or Ctrl
        // alone is held; the calculation pages have no F3. Where the keyboard is decides, not
        // the page or tab bar the unused key passes on to.
        const QObject* at = focusWidget() ? focusWidget() : watched;
        if (key.key() == Qt::Key_F3 && mods != Qt::AltModifier && mods != Qt::ControlModifier &&
            at != this && !OnCalcPage(at)) {
            sbSelectDimoClick();
            return true;
        }
        // edNumberPress: letters, blanks and Enter are not typed into the numbers (Enter
        // moves on before it comes here, on a docked sheet).
        if (NumberBoxRefuses(watched, key))
            return true;
    }
    return SheetFrame::eventFilter(watched, event);
}
