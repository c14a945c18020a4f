/*
 * The window of one sheet or declaration. The constructor builds the first tab's header
 * (description, tax office with an optional picker, tax year, valuation time), the optional person
 * tabs and the value band. A family then adds calculation tabs through AddBoxTabs and other parts
 * through AddPart, and calls FinishFrame last. Every part shares the record image: FormToRecord
 * writes the header and then each part, and RecordToForm clears and reloads each part with
 * CanCalculate off. Printing, PDF export and the summary go ahead only once the box being edited
 * has finished, every part can store, every computed figure fits and the record has been written.
 */
#include "SheetFrame.h"

#include <QAction>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/parties/CustPictures.h"
#include "core/records/EntypaRecords.h"
#include "core/sheets/PersonSlot.h"
#include "core/sheets/SheetBoxes.h"
#include "core/sheets/SheetPrintRoute.h"
#include "core/sheets/SheetValueRules.h"
#include "core/sheets/UnshownFigures.h"
#include "core/state/CoreState.h"
#include "core/widgets/BoxExit.h"
#include "core/widgets/CodePageGuard.h"
#include "core/widgets/FieldKeys.h"
#include "core/widgets/KVEdits.h"
#include "core/widgets/LHelp.h"
#include "core/widgets/PageTabs.h"
#include "core/workforms/MainHost.h"
#include "platform/base/TextCut.h"
#include "platform/services/Prompts.h"

using namespace Qt::StringLiterals;

namespace {

// A header box whose text the record image keeps (the description is the row's own text and
// keeps any letter).
QLineEdit* HeaderEdit(QWidget* parent, const char* name, int maxLength, bool inImage = true) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setMaxLength(maxLength);
    // The mark keeps the description out of the code-page hold that FinishFrame puts on every
    // other box the record keeps.
    if (!inImage)
        KeepAnyLetter(e);
    return e;
}

} // namespace

SheetFrame::SheetFrame(SheetFrameSetup setup, QWidget* parent)
    : WorkForm(parent), setup_(std::move(setup)), PageControl(new PageTabs(this)) {
    setWindowTitle(setup_.caption);
    PageControl->setObjectName(u"PageControl"_s);

    auto* tab1 = new QWidget(PageControl);
    tab1->setObjectName(setup_.firstTab);
    auto* header = new QFormLayout;
    edEntypoDescr = HeaderEdit(tab1, "edEntypoDescr", EntypoDescrSize, false);
    // The box takes the larger of the family's typed length and the record field's capacity. With
    // 40 and 30, a 35-character name can be typed, and SetDoy then cuts it to 30 with a warning.
    edDOY = HeaderEdit(tab1, "edDOY", std::max(setup_.doyLength, setup_.doy.capacity));
    connect(edDOY, &QLineEdit::editingFinished, this, [this] { SetDoy(edDOY->text()); });
    edEtos = HeaderEdit(tab1, "edEtos", setup_.etos.capacity);
    edEtos->setMaximumWidth(80);
    edCode = new TEditInt(tab1);
    edCode->setObjectName(setup_.codeEdit);
    // Built but never placed in the header, so it only holds a value.
    edCode->hide();
    header->addRow(setup_.descrCaption, edEntypoDescr);
    if (setup_.doyPicker.isEmpty()) {
        header->addRow(setup_.doyCaption, edDOY);
    } else {
        auto* row = new QHBoxLayout;
        row->addWidget(edDOY, 1);
        auto* picker = new QToolButton(tab1);
        picker->setObjectName(setup_.doyPicker);
        picker->setIcon(ListIcon());
        picker->setToolTip(u"Αναζήτηση"_s);
        // Tab reaches it but a click gives it no focus, so the focus stays in the tax office box
        // while the list is open.
        picker->setFocusPolicy(Qt::TabFocus);
        connect(picker, &QToolButton::clicked, this, &SheetFrame::imNDOYClick);
        row->addWidget(picker);
        header->addRow(setup_.doyCaption, row);
    }
    // A family that keeps no tax year shows no box for it.
    if (setup_.etos.capacity > 0)
        header->addRow(setup_.etosCaption, edEtos);
    else
        edEtos->hide();
    // Without a capacity edEktimisi stays null, which FormToRecord, RecordToForm and the change
    // connections below all check.
    if (setup_.ektimisi.capacity > 0) {
        edEktimisi = HeaderEdit(tab1, "edEktimisi", setup_.ektimisi.capacity);
        edEktimisi->setMaximumWidth(120);
        header->addRow(u"Χρόνος Εκτίμησης :"_s, edEktimisi);
    }
    firstTabLayout_ = new QVBoxLayout(tab1);
    // Without a group headerSide_ stays null; with one, the header takes three parts of the width
    // and the side form one.
    if (setup_.headerGroup.isEmpty()) {
        firstTabLayout_->addLayout(header);
    } else {
        auto* group = new QGroupBox(setup_.headerGroup, tab1);
        auto* columns = new QHBoxLayout(group);
        // Tight above and below, so that a tab without a scroll bar keeps its height.
        const QMargins m = columns->contentsMargins();
        columns->setContentsMargins(m.left(), 4, m.right(), 4);
        headerSide_ = new QFormLayout;
        columns->addLayout(header, 3);
        columns->addSpacing(24);
        columns->addLayout(headerSide_, 1);
        firstTabLayout_->addWidget(group);
    }
    if (setup_.personCount > 0) {
        persons_ = new PersonTabs(setup_.personCount, setup_.persons, this, tab1);
        firstTabLayout_->addWidget(persons_, 1);
        // As a part, the person tabs are saved, loaded, cleared and checked along with the box
        // tables.
        parts_ << persons_;
    }
    PageControl->addTab(tab1, setup_.firstCaption);
    // firstFields_ keeps one entry per tab, in the order the tabs are added here and by AddTab.
    firstFields_ << edEntypoDescr;

    gbAxia = new QGroupBox(this);
    gbAxia->setObjectName(u"gbAxia"_s);
    auto* axiaLayout = new QHBoxLayout(gbAxia);
    axiaLayout->addStretch(1);
    axiaLayout->addWidget(new QLabel(u"Αντικειμενική Αξία "_s, gbAxia));
    lbAxia = new QLabel(gbAxia);
    lbAxia->setObjectName(u"lbAxia"_s);
    QFont f = lbAxia->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    lbAxia->setFont(f);
    axiaLayout->addWidget(lbAxia);
    lbAxiaNotice = new QLabel(gbAxia);
    lbAxiaNotice->setObjectName(u"lbAxiaNotice"_s);
    lbAxiaNotice->hide();
    axiaLayout->addWidget(lbAxiaNotice);
    gbAxia->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(PageControl, 1);
    layout->addWidget(gbAxia);

    miSave->setText(u"Αποθήκευση"_s);
    miSaveAs->setText(u"Αποθήκευση ως"_s);
    miSumm->setText(u"Περίληψη"_s);
    miDispAxia->setText(u"Αξία"_s);
    miPrint->setText(u"Εκτύπωση"_s);
    miPDF->setText(u"Εξαγωγή αρχείου σε μορφή PDF"_s);
    miClose->setText(u"Κλείσιμο"_s);
    // Only a sheet can toggle the value band; for a declaration the action is not checkable.
    miDispAxia->setCheckable(!setup_.declaration);
    if (setup_.summary) {
        connect(miSumm, &QAction::triggered, this, &SheetFrame::miSummClick);
    } else {
        miSumm->setEnabled(false);
        miSumm->setToolTip(u"Η περίληψη δεν είναι ακόμη διαθέσιμη για αυτό το έντυπο."_s);
    }
    connect(miSave, &QAction::triggered, this, &SheetFrame::miSaveClick);
    connect(miSaveAs, &QAction::triggered, this, &SheetFrame::miSaveAsClick);
    connect(miDispAxia, &QAction::triggered, this, [this] {
        // The action has already flipped its check state. When the edited box cannot finish, the
        // state is flipped back, so the check mark keeps matching the band.
        if (const FinishedBox box(this); box.Held())
            miDispAxiaClick();
        else // the display stays as it was
            miDispAxia->setChecked(!miDispAxia->isChecked());
    });
    // A family with neither printout nor print leaves both actions connected to nothing.
    if (setup_.printout || setup_.print) {
        connect(miPrint, &QAction::triggered, this, [this] { PrintRoute(false); });
        connect(miPDF, &QAction::triggered, this, [this] { PrintRoute(true); });
    }

    connect(PageControl, &QTabWidget::currentChanged, this, &SheetFrame::PageControlChange);
    if (persons_) {
        connect(persons_, &PersonTabs::Changed, this, &SheetFrame::ChangeDilosi);
        connect(persons_, &PersonTabs::CalculateNeeded, this, [this] { Calculate(); });
    }
    // A declaration counts every change (a pick, a copy's description); a sheet the typed ones.
    for (QLineEdit* e : {edEntypoDescr, edDOY, edEtos, edEktimisi}) {
        if (e && setup_.declaration)
            connect(e, &QLineEdit::textChanged, this, &SheetFrame::ChangeDilosi);
        else if (e)
            connect(e, &QLineEdit::textEdited, this, &SheetFrame::ChangeDilosi);
    }
}

void SheetFrame::AddPart(SheetPart* part) {
    parts_ << part;
}

void SheetFrame::AddTab(QWidget* page, const QString& caption, QWidget* firstField) {
    page->setObjectName(u"TabSheet%1"_s.arg(PageControl->count() + 1));
    PageControl->addTab(page, caption);
    firstFields_ << firstField;
}

SheetFrame::~SheetFrame() {
    // The sheet's own handlers are gone: a box that loses the keyboard as the window goes
    // computes nothing.
    for (SheetBoxes* boxes : boxTables_)
        boxes->disconnect(this);
    // Leaving the tax office box as the window closes would otherwise run SetDoy, which can show a
    // warning.
    edDOY->disconnect(this);
}

void SheetFrame::AddBoxTabs(SheetBoxes* boxes) {
    boxTables_ << boxes;
    // The index of the first tab these boxes add. A later call overwrites it, and
    // PageControlChange calculates only when this tab is chosen.
    calcTab_ = PageControl->count();
    for (const SheetBoxes::Tab& tab : boxes->BuildTabs(this))
        AddTab(tab.page, tab.caption, tab.first);
    AddPart(boxes);
    connect(boxes, &SheetBoxes::Changed, this, &SheetFrame::ChangeDilosi);
    connect(boxes, &SheetBoxes::HelpClicked, this, &SheetFrame::LabelHelpClick);
}

QVBoxLayout* SheetFrame::FirstTabLayout() const {
    return firstTabLayout_;
}

void SheetFrame::FinishFrame() {
    Q_ASSERT_X(valueBox_ || setup_.declaration, "SheetFrame", "a sheet names its value box");
    // Only the widgets that exist now are watched; a widget created later, such as the value
    // notice, gets no filter.
    installEventFilter(this);
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    // Every box the record keeps, wherever a family built it; the description alone is marked.
    HoldBoxesToCodePage(this);
    // A tab's first box may be one Tab passes (a computed zone price); the tab change still
    // puts the focus there, and Enter must move on from it as from the boxes after it.
    for (QWidget* w : firstFields_) {
        // Boxes that Tab reaches already have their keys; this covers only a first box that Tab
        // skips.
        if (w && !(w->focusPolicy() & Qt::TabFocus))
            InstallFieldKeysOn({w}, HeldKeyRuleOn(w));
    }
}

void SheetFrame::AddCalcDateLabel(int tab) {
    // The tab must come from AddBoxTabs: PageOf casts it to a scroll area, and the page's layout
    // is the vertical column BuildTabs made, so the label goes above the grid.
    QWidget* page = SheetBoxes::PageOf(PageControl->widget(tab));
    auto* date = new QLabel(u"(01/01/2000)"_s, page);
    date->setObjectName(u"lbAxiesCalcDate"_s);
    static_cast<QVBoxLayout*>(page->layout())->insertWidget(0, date);
}

void SheetFrame::ChangeDilosi() {
    // RecordToForm turns CanCalculate off while loading, so the box signals it causes mark
    // nothing.
    if (CanCalculate) // a load's own changes are not the user's
        SetModified(true);
}

void SheetFrame::SetValueBox(QWidget* box) {
    valueBox_ = qobject_cast<TEditReal*>(box);
    Q_ASSERT_X(valueBox_, "SheetFrame", "a sheet's value box is a number box");
}

void SheetFrame::ShowValue(double value, const QString& familyReason) {
    // The reason is either the family's own or, when it gave none, the one NoValueReason finds for
    // a figure too long for the value box.
    const QString reason = SheetValueRules::NoValueReason(familyReason, valueBox_->Shown(value),
                                                          valueBox_->maxLength());
    const bool tooLong = familyReason.isEmpty() && !reason.isEmpty();
    // With a reason the box shows 0 and its tooltip carries the reason; the band copies the box's
    // text.
    if (!reason.isEmpty())
        value = 0;
    noValueReason_ = reason;
    valueBox_->SetValue(value);
    valueBox_->setToolTip(reason);
    lbAxia->setText(valueBox_->text());
    if (persons_)
        persons_->ApplyValue(value);
    // Told once while it lasts, and only on screen: the act's recalculation and the list's
    // PDF name the sheet themselves.
    if (!tooLong)
        tooLongTold_ = false;
    else if (!tooLongTold_ && isVisible()) {
        tooLongTold_ = true;
        ShowMessage(reason, PromptKind::Warning);
    }
}

void SheetFrame::ShowValueNotice(const QString& text) {
    // The label is created on the first non-empty notice; an empty one before that creates
    // nothing.
    if (!lbValueNotice) {
        if (text.isEmpty())
            return;
        lbValueNotice = new QLabel(valueBox_->parentWidget());
        lbValueNotice->setObjectName(u"lbValueNotice"_s);
        lbValueNotice->setWordWrap(true);
        QPalette p = lbValueNotice->palette();
        // The same colour is given to the notice in the value band.
        p.setColor(QPalette::WindowText, QColor(0xA0, 0x00, 0x00)); // dark red, 7:1 on grey
        lbValueNotice->setPalette(p);
        lbAxiaNotice->setPalette(p);
        // Outside a grid the label is created but not placed in any layout.
        if (auto* grid = qobject_cast<QGridLayout*>(valueBox_->parentWidget()->layout())) {
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(grid->indexOf(valueBox_), &row, &column, &rows, &columns);
            // Below the box where the row under it is free, else beside it.
            bool below = true;
            // Below only when every column of the next row is free. A box at row 5, column 3 puts
            // the notice across row 6, or else at row 5, column 4.
            for (int c = 0; c < grid->columnCount(); ++c)
                below = below && !grid->itemAtPosition(row + 1, c);
            if (below)
                grid->addWidget(lbValueNotice, row + 1, 0, 1, grid->columnCount());
            else
                grid->addWidget(lbValueNotice, row, column + columns);
        }
    }
    lbValueNotice->setText(text);
    lbValueNotice->setVisible(!text.isEmpty());
    lbAxiaNotice->setText(text);
    lbAxiaNotice->setVisible(!text.isEmpty());
}

bool SheetFrame::GoOnWithoutValue(const QString& question) const {
    return SheetValueRules::GoOnWithoutValue(noValueReason_, question);
}

QString SheetFrame::SaveQuestion() const {
    return setup_.saveQuestion;
}

QString& SheetFrame::Descr() const {
    // The reference is into the declaration or the record, so an assignment through it changes
    // that stored description.
    return setup_.declaration ? setup_.declaration().EntypoDescr : setup_.record().EntypoDescr;
}

RecordImage& SheetFrame::Image() const {
    return setup_.declaration ? setup_.declaration().image : setup_.record().image;
}

void SheetFrame::FormToRecord() {
    RecordImage& image = Image();
    // A sheet clears the image but restores the keptOnSave fields, then stamps its kind and the
    // current act's calculation date.
    if (!setup_.declaration) {
        // Whatever another kind of sheet left in the shared record goes, but for the blocks
        // that other procedures keep there. A declaration writes its own fields only: the rest
        // passes through.
        QList<QByteArray> kept;
        for (const BytesField& f : setup_.keptOnSave)
            kept << image.Get(f);
        image.Clear();
        for (int i = 0; i < kept.size(); ++i)
            image.Set(setup_.keptOnSave[i], kept[i]);
        setup_.record().EntType = setup_.kind;
        image.Set(setup_.calcDate, Core().CurPraxi.AxiesCalcDate());
    }
    Descr() = CutToLength(edEntypoDescr->text(), EntypoDescrSize);
    // SetDoy runs first so that an over-long name is cut, and warned about, before it is stored.
    SetDoy(edDOY->text()); // saved from the keyboard without leaving the box
    image.Set(setup_.doy, edDOY->text());
    if (setup_.etos.capacity > 0)
        image.Set(setup_.etos, edEtos->text());
    if (edEktimisi)
        image.Set(setup_.ektimisi, edEktimisi->text());
    // Parts write in the order they were added: the person tabs first, then each box table.
    for (const SheetPart* part : parts_)
        part->ToRecord(image);
}

void SheetFrame::RecordToForm() {
    const RecordImage& image = Image();
    CanCalculate = false;
    edEntypoDescr->setText(Descr());
    edDOY->setText(image.Get(setup_.doy));
    // The year is loaded even when its box is hidden.
    edEtos->setText(image.Get(setup_.etos));
    if (edEktimisi)
        edEktimisi->setText(image.Get(setup_.ektimisi));
    for (SheetPart* part : parts_) {
        // Clearing first empties the boxes that the image does not fill.
        part->Clear();
        part->FromRecord(image);
    }
    // Loaded runs while CanCalculate is still off.
    Loaded();
    CanCalculate = true;
}

bool SheetFrame::OnFinishedForm(const std::function<void()>& command) {
    // RunFinished is not reached when a part refuses to store.
    return PartsCanStore() && RunFinished(this, command);
}

void SheetFrame::imNDOYClick() {
    QString name;
    if (MainHost() && MainHost()->SelectDOY(name) && !name.isEmpty()) {
        SetDoy(name);
        // For a sheet, setText fires no textEdited, so the change is marked here.
        ChangeDilosi();
    }
}

void SheetFrame::SetDoy(const QString& name) {
    const int keeps = setup_.doy.capacity;
    if (name.size() <= keeps) {
        // Setting only a different text spares a declaration a textChanged that would mark it
        // modified.
        if (edDOY->text() != name)
            edDOY->setText(name);
        return;
    }
    edDOY->setText(CutToLength(name, keeps));
    // The cursor goes to the start so the box shows the kept beginning.
    edDOY->setCursorPosition(0);
    ShowMessage(u"Η ΔΟΥ «%1» έχει περισσότερους από %2 χαρακτήρες: %3 κρατά μόνο τους πρώτους "
                u"%2, «%4». Αν δεν αρκούν, γράψτε τη ΔΟΥ συντομευμένη."_s.arg(
                    name, QString::number(keeps),
                    setup_.declaration ? u"η δήλωση"_s : u"το φύλλο"_s, edDOY->text()),
                PromptKind::Warning);
}

void SheetFrame::miDispAxiaClick() {
    gbAxia->setVisible(miDispAxia->isChecked());
}

bool SheetFrame::PartsCanStore() {
    // The check stops at the first part that refuses, which has shown its own message.
    for (SheetPart* part : parts_) {
        if (!part->CanStore())
            return false;
    }
    return true;
}

bool SheetFrame::EveryFigureFits() {
    for (SheetPart* part : parts_) {
        if (!part->ComputedFiguresFit())
            return false;
    }
    // Each part's check runs first; the figures told through UnshownFiguresTold come last.
    return UnshownFiguresTold(this);
}

bool SheetFrame::RecordForPrint() {
    if (!PartsCanStore() || !EveryFigureFits())
        return false;
    // A WorkFormFailure from writing the record is shown as an error and stops the print.
    try {
        FormToRecord();
    } catch (const WorkFormFailure& failure) {
        ShowMessage(failure.Message(), PromptKind::Error);
        return false;
    }
    return true;
}

void SheetFrame::PrintRoute(bool pdf) {
    OnFinishedForm([this, pdf] {
        // A figure that cannot be kept stops it before the question of a value.
        if (!EveryFigureFits() || !GoOnPrintingWithoutValue(noValueReason_) || !RecordForPrint())
            return;
        // A family's own print takes precedence over the printout route; a3 applies only to the
        // printout.
        if (setup_.print) {
            setup_.print(pdf);
            return;
        }
        const SheetPrintout pages = setup_.printout();
        if (pdf)
            SheetExportPdf(pages);
        else
            SheetPrintClick(pages, setup_.a3);
    });
}

void SheetFrame::miSummClick() {
    OnFinishedForm([this] {
        if (RecordForPrint())
            setup_.summary();
    });
}

void SheetFrame::LabelHelpClick(const QString& caption) {
    // Without helpKey a help link does nothing.
    if (setup_.helpKey)
        ShowHelpSection(setup_.helpFile, setup_.helpKey(setup_.kind, caption));
}

void SheetFrame::PageControlChange(int index) {
    // The calculation runs before the focus moves, so the first box already shows computed values.
    if (index == calcTab_)
        Calculate();
    FocusChosenTab(index);
}

void SheetFrame::FocusChosenTab(int index) {
    if (QWidget* first = FirstField(index))
        first->setFocus();
}
