#include "FyaaFrame.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/records/FyaaLayout.h"
#include "core/state/CoreState.h"
#include "core/widgets/KVEdits.h"
#include "core/widgets/LHelp.h"
#include "core/workforms/NewDescr.h"
#include "platform/base/ObjectNames.h"
#include "platform/services/Prompts.h"
#include "valuesheets/frame/FyaaLocation.h"
#include "valuesheets/frame/FyaaPrintRoute.h"
#include "valuesheets/frame/FyaaSave.h"
#include "valuesheets/frame/PersonSlot.h"

using namespace Qt::StringLiterals;

namespace {

QLineEdit* HeaderEdit(QWidget* parent, const char* name, int maxLength) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setMaxLength(maxLength);
    return e;
}

} // namespace

TFyaaFrame::TFyaaFrame(int kind, const QString& caption, QWidget* parent)
    : WorkForm(parent), kind_(kind), PageControl(new QTabWidget(this)) {
    setWindowTitle(caption);
    PageControl->setObjectName(u"PageControl"_s);

    auto* tab1 = new QWidget(PageControl);
    tab1->setObjectName(u"TabSheet1"_s);
    auto* header = new QFormLayout;
    edEntypoDescr = HeaderEdit(tab1, "edEntypoDescr", EntypoDescrSize);
    edDOY = HeaderEdit(tab1, "edDOY", FyaaLayout::DOY.capacity);
    edEtos = HeaderEdit(tab1, "edEtos", FyaaLayout::Etos.capacity);
    edEtos->setMaximumWidth(80);
    edfyaaCode = new TEditInt(tab1);
    edfyaaCode->setObjectName(u"edfyaaCode"_s);
    edfyaaCode->hide();
    header->addRow(u"Περιγραφή Εντύπου :"_s, edEntypoDescr);
    header->addRow(u"Αρμόδια ΔΟΥ :"_s, edDOY);
    header->addRow(u"Έτος Φορολογίας :"_s, edEtos);
    persons_ = new TPersonTabs(FyaaLayout::PersonCount, this, tab1);
    auto* tab1Layout = new QVBoxLayout(tab1);
    tab1Layout->addLayout(header);
    tab1Layout->addWidget(persons_, 1);
    PageControl->addTab(tab1, u"&Υπόχρεοι"_s);
    firstFields_ << edEntypoDescr;

    location_ = new FyaaLocationTab(this, kind, PageControl);
    PageControl->addTab(location_, FyaaLocationTab::Caption());
    firstFields_ << FindByName<QWidget>(location_, u"edPeriferia"_s);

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
    miDispAxia->setCheckable(true);
    // The value summaries come later; until then the command shows faded.
    miSumm->setEnabled(false);
    miSumm->setToolTip(u"Η περίληψη των αξιών δεν είναι ακόμη διαθέσιμη."_s);
    connect(miSave, &QAction::triggered, this, &TFyaaFrame::miSaveClick);
    connect(miSaveAs, &QAction::triggered, this, &TFyaaFrame::miSaveAsClick);
    connect(miDispAxia, &QAction::triggered, this, &TFyaaFrame::miDispAxiaClick);
    connect(miPrint, &QAction::triggered, this, [this] { PrintRoute(false); });
    connect(miPDF, &QAction::triggered, this, [this] { PrintRoute(true); });

    connect(PageControl, &QTabWidget::currentChanged, this, &TFyaaFrame::PageControlChange);
    connect(persons_, &TPersonTabs::Changed, this, &TFyaaFrame::ChangeDilosi);
    connect(persons_, &TPersonTabs::CalculateNeeded, this, [this] { Calculate(); });
    connect(location_, &FyaaLocationTab::Changed, this, &TFyaaFrame::ChangeDilosi);
    connect(location_, &FyaaLocationTab::CalculateNeeded, this, [this] { Calculate(); });
    for (QLineEdit* e : {edEntypoDescr, edDOY, edEtos})
        connect(e, &QLineEdit::textEdited, this, &TFyaaFrame::ChangeDilosi);
}

void TFyaaFrame::AddCalcTab(QWidget* page, const QString& caption, QWidget* firstField) {
    page->setObjectName(u"TabSheet%1"_s.arg(PageControl->count() + 1));
    PageControl->addTab(page, caption);
    firstFields_ << firstField;
}

void TFyaaFrame::FinishFrame() {
    Q_ASSERT_X(valueBox_, "TFyaaFrame", "a sheet names its value box");
    installEventFilter(this);
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

void TFyaaFrame::ChangeDilosi() {
    if (CanCalculate) // a load's own changes are not the user's
        SetModified(true);
}

void TFyaaFrame::Calculate() {
    if (!CanCalculate)
        return;
    // The working values follow the valuation date, so the act's recalculation too.
    location_->ApplyZoneYearColumn();
    ShowValue(CalculateSheet());
}

void TFyaaFrame::ShowValue(double value) {
    QString reason = location_->NoZonePrice();
    const bool tooLong = reason.isEmpty() && !valueBox_->Fits(value);
    if (tooLong)
        reason = u"Η αξία που υπολογίστηκε (%1) έχει περισσότερους από %2 χαρακτήρες και δεν "
                 u"χωράει στο πεδίο της· το φύλλο μένει χωρίς αξία. Ελέγξτε τα εμβαδά και τις "
                 u"τιμές που δώσατε."_s.arg(valueBox_->Shown(value))
                     .arg(valueBox_->maxLength());
    if (!reason.isEmpty())
        value = 0;
    noValueReason_ = reason;
    valueBox_->SetValue(value);
    valueBox_->setToolTip(reason);
    lbAxia->setText(valueBox_->text());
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

bool TFyaaFrame::GoOnWithoutValue(const QString& question) const {
    return noValueReason_.isEmpty() || AskYesNoDefaultNo(noValueReason_ + u"\n\n"_s + question);
}

void TFyaaFrame::PrintRoute(bool pdf) {
    if (!GoOnWithoutValue(u"Να συνεχιστεί η εκτύπωση χωρίς την αξία;"_s))
        return;
    try {
        FormToRecord();
    } catch (const WorkFormFailure& failure) {
        ShowMessage(failure.Message(), PromptKind::Error);
        return;
    }
    if (pdf)
        FyaaExportPdf(Pages(), Core().CurFyaa);
    else
        FyaaPrintClick(Pages(), Core().CurFyaa);
}

QString TFyaaFrame::SaveQuestion() const {
    return u"Να γίνει αποθήκευση της δήλωσης ΦΥΛΛΟ ΥΠΟΛΟΓΙΣΜΟΥ %1 στο αρχείο πριν την έξοδο ;"_s
        .arg(kind_);
}

void TFyaaFrame::FormToRecord() {
    FyaaRecord& rec = Core().CurFyaa;
    RecordImage& image = rec.image;
    // Whatever another kind of sheet left in the shared record goes; the location block is
    // the zone procedures' and stays.
    const QByteArray location = image.Get(FyaaLayout::Location);
    image.Clear();
    image.Set(FyaaLayout::Location, location);
    rec.EntType = kind_;
    rec.EntypoDescr = edEntypoDescr->text().left(EntypoDescrSize);
    image.Set(FyaaLayout::AxiesCalcDate, Core().CurPraxi.AxiesCalcDate());
    image.Set(FyaaLayout::DOY, edDOY->text());
    image.Set(FyaaLayout::Etos, edEtos->text());
    persons_->ToRecord(image, FyaaLayout::Persons);
    location_->ToRecord(image);
    SheetToRecord(image);
}

void TFyaaFrame::RecordToForm() {
    const FyaaRecord& rec = Core().CurFyaa;
    CanCalculate = false;
    edEntypoDescr->setText(rec.EntypoDescr);
    edDOY->setText(rec.image.Get(FyaaLayout::DOY));
    edEtos->setText(rec.image.Get(FyaaLayout::Etos));
    persons_->FromRecord(rec.image, FyaaLayout::Persons);
    location_->FromRecord(rec.image);
    SheetFromRecord(rec.image);
    persons_->SetYpoxTabCaptions();
    location_->ShowLocationGroups();
    CanCalculate = true;
}

void TFyaaFrame::miSaveClick() {
    if (!CheckDates(this))
        return;
    Calculate();
    if (!GoOnWithoutValue(u"Να αποθηκευτεί το φύλλο χωρίς την αξία;"_s))
        return; // the changes stay unsaved
    FormToRecord();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const FyaaSaveOutcome out = SaveFyaaSheet(kind_, edfyaaCode->Value);
    QApplication::restoreOverrideCursor();
    if (!out.Saved) { // the changes stay unsaved, and the user knows why
        ShowMessage(out.Error, PromptKind::Error);
        return;
    }
    const bool loading = CanCalculate;
    CanCalculate = false;
    edfyaaCode->SetValue(out.AA);
    CanCalculate = loading;
    if (out.RowGone)
        ShowMessage(u"Το φύλλο δεν υπήρχε πια στο αρχείο της πράξης και αποθηκεύτηκε ως νέο."_s,
                    PromptKind::Warning);
    SetModified(false);
    Q_EMIT Saved();
}

void TFyaaFrame::miSaveAsClick() {
    const QString descr = AskCopyDescr(edEntypoDescr->text());
    if (descr.isEmpty())
        return;
    edEntypoDescr->setText(descr);
    edfyaaCode->SetValue(0);
    miSaveClick();
}

void TFyaaFrame::miDispAxiaClick() {
    gbAxia->setVisible(miDispAxia->isChecked());
}

void TFyaaFrame::LabelHelpClick(const QString& caption) {
    ShowHelpSection(u"Param\\LhFYAA.TXT"_s, FyaaHelpKey(kind_, caption));
}

void TFyaaFrame::PageControlChange(int index) {
    if (index == 2)
        Calculate();
    if (index >= 0 && index < firstFields_.size() && firstFields_[index])
        firstFields_[index]->setFocus();
}

void TFyaaFrame::NextTab(int step) {
    const int count = PageControl->count();
    int i = PageControl->currentIndex();
    for (int tried = 0; tried < count; ++tried) {
        i = (i + step + count) % count;
        if (PageControl->isTabVisible(i)) {
            PageControl->setCurrentIndex(i);
            return;
        }
    }
}

bool TFyaaFrame::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return WorkForm::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers mods = key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier |
                                                           Qt::AltModifier | Qt::MetaModifier);
    if (mods == Qt::ControlModifier) {
        // Ctrl alone moves nowhere; its editing keys (copy, paste) still work.
        switch (key->key()) {
        case Qt::Key_Down:
        case Qt::Key_Up:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Tab:
        case Qt::Key_Escape:
            return true;
        default:
            return false;
        }
    }
    if (mods != Qt::NoModifier)
        return false;
    switch (key->key()) {
    case Qt::Key_PageDown:
        NextTab(1);
        return true;
    case Qt::Key_PageUp:
        NextTab(-1);
        return true;
    case Qt::Key_Escape:
        miClose->trigger();
        return true;
    default:
        return false;
    }
}
