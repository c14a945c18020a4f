#include "KVEdits.h"

#include <QDate>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMimeData>
#include <QScopedValueRollback>
#include <algorithm>
#include <cmath>

#include "core/common/Common.h"
#include "core/widgets/BoxExit.h"
#include "core/widgets/CodePageGuard.h"
#include "core/widgets/ExitRule.h"
#include "core/widgets/KVEditsRules.h"
#include "core/widgets/TabPages.h"
#include "platform/base/NumberFormat.h"
#include "platform/services/Prompts.h"

namespace {

const QString kBadAfmHint = QStringLiteral("Το ΑΦΜ που δώσατε δεν είναι σωστό");

} // namespace

KVEditBase::KVEditBase(QWidget* parent) : QLineEdit(parent) {
    HoldToCodePage(this);
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (reshowing_)
            return;
        ForgetRefusal(this);
        Q_EMIT ContentChanged();
    });
}

void KVEditBase::Reshow(void (KVEditBase::*step)()) {
    const QString before = ValueText();
    {
        const QScopedValueRollback reshowing(reshowing_, true);
        (this->*step)();
    }
    if (ValueText() != before) // a display that rounds the typed value changes it
        Q_EMIT ContentChanged();
}

void KVEditBase::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    if (!IsFocusMove(e))
        return;
    Reshow(&KVEditBase::DoEnter);
    Q_EMIT Entered();
}

void KVEditBase::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    if (IsFocusMove(e) && !LeftForDiscard(this, e)) {
        Leave();
        AfterLeave(this, e);
    }
}

void KVEditBase::Leave() {
    RunExitRules(this, [this] {
        const int before = RefusalCount();
        Q_EMIT Leaving();
        Reshow(&KVEditBase::DoExit);
        Q_EMIT Exited();
        if (RefusalCount() == before) // one message a leave: a form's own rule speaks first
            RefuseUnreadable();
    });
}

bool KVEditBase::FilterChar(QChar&) const {
    return true;
}

void KVEditBase::keyPressEvent(QKeyEvent* e) {
    const QString t = e->text();
    const bool typed = t.size() == 1 && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    // Backspace and Delete edit; Esc types nothing and goes on to the window (a dialog closes).
    if (typed && t[0] != QLatin1Char('\b') && t[0] != QLatin1Char('\x7f') &&
        e->key() != Qt::Key_Escape) {
        QChar c = t[0];
        if (!FilterChar(c))
            return;
        if (c != t[0]) {
            QKeyEvent replaced(e->type(), e->key(), e->modifiers(), QString(c), e->isAutoRepeat(),
                               ushort(e->count()));
            QLineEdit::keyPressEvent(&replaced);
            return;
        }
    }
    QLineEdit::keyPressEvent(e);
}

bool KVEditBase::HoldsNoNumber() const {
    const QString t = text();
    return t.isEmpty() || t == QLatin1String("-") ||
           (!objectName().isEmpty() && t.contains(objectName()));
}

// ---------------------------------------------------------------------------------------

TEditInt::TEditInt(QWidget* parent) : KVEditBase(parent) {
    connect(this, &QLineEdit::textChanged, this, &TEditInt::Change);
}

bool TEditInt::FilterChar(QChar& c) const {
    return c == QLatin1Char('-') || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

void TEditInt::Change() {
    unshown_.clear();
    if (HoldsNoNumber()) {
        Value = 0;
        return;
    }
    if (const std::optional<int> v = KVEditsRules::IntValue(text())) // "5-" keeps the last
        Value = *v;
}

void TEditInt::RefuseUnreadable() {
    if (HoldsNoNumber() || KVEditsRules::IntValue(text()))
        return;
    // Typed or pasted, a text that is no whole number the box holds keeps no number of it.
    ShowMessage(KVEditsRules::NotANumberText(text()), PromptKind::Warning);
    RefuseExit();
}

void TEditInt::SetValue(int v) {
    if (v == Value && (ExitRefused(this) || Unjudged(this)))
        return; // given back its own value, a refused or unjudged text stays for mending
    Value = v;
    setText(KVEditsRules::IntText(v));
}

bool TEditInt::SetFigure(double v) {
    const std::optional<int> whole = KVEditsRules::WholeOf(v);
    if (whole && KVEditsRules::IntText(*whole).size() <= maxLength()) {
        SetValue(*whole);
        unshown_.clear();
        return true;
    }
    Value = 0;
    setText(QString());
    unshown_ = FormatNumber(std::trunc(v), 0);
    return false;
}

// ---------------------------------------------------------------------------------------

TEditReal::TEditReal(QWidget* parent) : KVEditBase(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(this, &QLineEdit::textChanged, this, &TEditReal::Change);
}

bool TEditReal::FilterChar(QChar& c) const {
    if (c == QLatin1Char('.'))
        c = QLatin1Char(',');
    if (c == QLatin1Char(','))
        return !text().contains(QLatin1Char(','));
    return c == QLatin1Char('-') || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

void TEditReal::Change() {
    unshown_.clear();
    if (HoldsNoNumber()) {
        Value = 0;
        return;
    }
    if (const std::optional<double> v = KVEditsRules::RealValue(text()))
        Value = *v;
}

QString TEditReal::Shown(double v) const {
    return KVEditsRules::RealShown(v, decimals_);
}

bool TEditReal::Fits(const QString& shown) const {
    return shown.size() <= maxLength();
}

QString TEditReal::Largest() const {
    return KVEditsRules::LargestShown(maxLength(), decimals_);
}

bool TEditReal::SetValue(double v) {
    const QString shown = Shown(v);
    if (!Fits(shown)) {
        // Given back its own value (a typed box the computation rewrites), the box keeps the
        // text as typed, whose message was shown on leaving it; any other value is refused.
        if (v != Value) { // exact: the same number
            Value = 0;
            setText(QString());
            unshown_ = shown;
        }
        return false;
    }
    unshown_.clear();
    // Given back its own value (exact: the same number), a text its rule refused, or has not
    // judged yet, stays for mending.
    if (v == Value && (ExitRefused(this) || Unjudged(this)))
        return true;
    if (v == 0.0) { // exact: zero shows an empty box
        Value = 0;
        setText(QString());
        return true;
    }
    setText(shown);
    Value = RoundTo(v, decimals_); // what the box shows, read back
    return true;
}

void TEditReal::DoEnter() {
    if (text().isEmpty())
        return;
    setText(text().remove(QLatin1Char('.')));
    selectAll();
}

void TEditReal::DoExit() {
    if (text().isEmpty()) {
        Value = 0;
        return;
    }
    double v = 0;
    if (!ParseNumber(text(), &v) && !ParseNumber(text().remove(QLatin1Char('.')), &v)) {
        // The text stays as typed and the value as it was, so the user can mend it.
        ShowMessage(KVEditsRules::NotANumberText(text()), PromptKind::Warning);
        RefuseExit();
        return;
    }
    const QString shown = Shown(v);
    if (!Fits(shown)) { // kept as typed, as above, rather than shown cut
        ShowMessage(QStringLiteral("Ο αριθμός «%1» δεν χωράει στο πεδίο: γραμμένος με τα "
                                   "δεκαδικά του («%2») ξεπερνά τους %3 χαρακτήρες.")
                        .arg(text(), shown)
                        .arg(maxLength()),
                    PromptKind::Warning);
        RefuseExit();
        return;
    }
    setText(shown);
    // The box's value is what it shows, so a reopened sheet computes the same.
    Value = RoundTo(v, decimals_);
}

QString TEditReal::ValueText() const {
    return QString::number(Value, 'g', 17);
}

TEditFloat::TEditFloat(QWidget* parent) : TEditReal(parent) {}

// ---------------------------------------------------------------------------------------

bool ConfirmAfmForSave(const QString& afm) {
    if (CheckAFM(afm))
        return true;
    return AskYesNoDefaultNo(
        QStringLiteral("Ο Α.Φ.Μ. %1 δεν είναι έγκυρος. Να γίνει η αποθήκευση;").arg(afm));
}

TEditAFM::TEditAFM(QWidget* parent) : KVEditBase(parent) {
    SaveLook();
}

void TEditAFM::SaveLook() {
    normalPalette_ = palette();
    normalFont_ = font();
    normalToolTip_ = toolTip();
}

void TEditAFM::RestoreLook() {
    setPalette(normalPalette_);
    setFont(normalFont_);
    setToolTip(normalToolTip_);
    invalid_ = false;
}

void TEditAFM::DoEnter() {
    if (invalid_)
        RestoreLook();
    else
        SaveLook();
}

void TEditAFM::DoExit() {
    if (CheckAFM(text())) {
        RestoreLook();
        return;
    }
    if (!invalid_)
        SaveLook();
    QPalette p = normalPalette_;
    p.setColor(QPalette::Base, Qt::red);
    p.setColor(QPalette::Text, Qt::white);
    setPalette(p);
    QFont f = normalFont_;
    f.setBold(true);
    setFont(f);
    setToolTip(kBadAfmHint);
    invalid_ = true;
}

// ---------------------------------------------------------------------------------------

namespace {

// What a date box makes of a text brought whole by any way in (KVEditsRules::TakeBroughtDate).
BroughtTaking BroughtIntoDate(const QString& brought) {
    using KVEditsRules::BroughtDate;
    switch (const BroughtDate b = KVEditsRules::TakeBroughtDate(brought); b.taken) {
    case BroughtDate::Taken::AsItComes:
        break;
    case BroughtDate::Taken::Whole:
        return {BroughtTaking::How::InPlace, b.date};
    case BroughtDate::Taken::Refused:
        return {BroughtTaking::How::Refused, KVEditsRules::NotDateCharsText(brought)};
    }
    return {};
}

} // namespace

TMaskEditDate::TMaskEditDate(QWidget* parent) : KVEditBase(parent) {
    setInputMask(QStringLiteral("00/00/0000;_"));
    SetBroughtTextRule(this, &BroughtIntoDate);
}

void TMaskEditDate::keyPressEvent(QKeyEvent* e) {
    // A blank fills the place and moves on, so "5 " is the fifth day.
    if (e->text() == QLatin1String(" ") && e->modifiers() == Qt::NoModifier) {
        del();
        cursorForward(false);
        return;
    }
    KVEditBase::keyPressEvent(e);
}

bool TMaskEditDate::HoldsNoDigit() const {
    const QString shown = text();
    return std::none_of(shown.begin(), shown.end(), [](QChar c) { return c.isDigit(); });
}

void TMaskEditDate::mousePressEvent(QMouseEvent* e) {
    KVEditBase::mousePressEvent(e);
    if (e->button() != Qt::RightButton && HoldsNoDigit())
        setCursorPosition(0);
}

void TMaskEditDate::dropEvent(QDropEvent* e) {
    if (isReadOnly() || !e->mimeData()->hasText()) {
        e->ignore();
        return;
    }
    if (HoldsNoDigit()) {
        e->accept();
        setCursorPosition(0);
        insert(e->mimeData()->text());
    } else {
        KVEditBase::dropEvent(e);
    }
}

void TMaskEditDate::SetDate(const QString& stored) {
    DateText = stored;
    if (stored.size() >= 5 && stored[4] == QLatin1Char('/')) {
        setText(SwapDate(stored));
        return;
    }
    // Clearing a masked box takes out each place one by one, so a box showing no date (every
    // empty slot at each computation) is left as it is.
    if (!HoldsNoDigit())
        clear();
}

using KVEditsRules::DateReading;
using KVEditsRules::ReadShownDate;

QString TMaskEditDate::ShownDate() const {
    return ReadShownDate(displayText(), twoDigitYear_).date;
}

QString TMaskEditDate::ShownDateText() const {
    const QString shown = ShownDate();
    return shown.isEmpty() ? QString() : SwapDate(shown);
}

void TMaskEditDate::TellNoDate() {
    const DateReading r = ReadShownDate(displayText(), twoDigitYear_);
    QString text = QStringLiteral("Η ημερομηνία %1 δεν υπάρχει.").arg(displayText());
    if (r.badYear)
        text += twoDigitYear_ ? QStringLiteral(" Γράψτε το έτος με τέσσερα ή με δύο ψηφία.")
                              : QStringLiteral(" Γράψτε το έτος με τέσσερα ψηφία.");
    ShowMessage(text, PromptKind::Warning);
}

void TMaskEditDate::DoExit() {
    const DateReading r = ReadShownDate(displayText(), twoDigitYear_);
    DateText = r.date.isEmpty() ? QString() : SwapDate(r.date);
    if (!r.date.isEmpty()) {
        setText(r.date);
        return;
    }
    if (r.blank) {
        clear();
        return;
    }
    // A date that cannot be read keeps its text, and the box keeps the keyboard, so the user
    // mends it instead of finding it empty later.
    TellNoDate();
    RefuseExit();
    KeyboardBackAfterRefusal(this);
}

bool TMaskEditDate::CheckDate() {
    const DateReading r = ReadShownDate(displayText(), twoDigitYear_);
    if (r.blank || !r.date.isEmpty())
        return true;
    TellNoDate();
    BringForward(this);
    setFocus(Qt::OtherFocusReason);
    selectAll();
    return false;
}

bool CheckDates(const QWidget* root) {
    for (TMaskEditDate* box : root->findChildren<TMaskEditDate*>()) {
        if (!box->isHidden() && !box->CheckDate())
            return false;
    }
    return true;
}
