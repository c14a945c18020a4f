#include "CodePageGuard.h"

#include <QAbstractSpinBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QValidator>

#include "core/common/CodePage.h"
#include "platform/services/Prompts.h"

namespace {

// The keys whose texts are control characters that no box takes as text: they move or edit.
bool MovesOrEdits(const QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        return true;
    default:
        return (key.modifiers() & Qt::ControlModifier) && key.key() >= Qt::Key_A &&
               key.key() <= Qt::Key_Z;
    }
}

// The text a key would put into a box, or the clipboard's for a paste. Any other key is judged
// on its text, whatever it is: a key with no code may bring a tab.
QString InsertedBy(const QKeyEvent& key) {
    if (key.matches(QKeySequence::Paste))
        return QGuiApplication::clipboard()->text();
    return MovesOrEdits(key) ? QString() : key.text();
}

BoxGuard GuardFor(std::optional<Letters> letters) {
    if (!letters)
        return BoxGuard::None;
    return *letters == Letters::Any ? BoxGuard::AnyLetter : BoxGuard::CodePage;
}

// The first character of text refused beyond those the program's own text gave the box, each
// of them passing as often as it was given.
std::optional<char32_t> FirstAdded(const QString& text, const QString& given, Letters letters) {
    QList<uint> left = given.toUcs4();
    for (const uint c : text.toUcs4()) {
        if (!BoxTakes(c, LineBreaks::Refused, letters) && !left.removeOne(c))
            return c;
    }
    return std::nullopt;
}

void Tell(char32_t c) {
    ShowMessage(RefusedCharMessage(c), PromptKind::Warning);
}

// Also the box's first key filter: a typed or pasted character the box refuses is told and kept
// out before another filter of the box (a number box's, a form's) can drop it unseen.
class CodePageValidator : public QValidator {
public:
    CodePageValidator(QLineEdit* box, Letters letters)
        : QValidator(box), box_(box), letters_(letters) {}

    Letters Kept() const { return letters_; }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || box_->isReadOnly())
            return false;
        const std::optional<char32_t> c =
            FirstAdded(InsertedBy(*static_cast<QKeyEvent*>(event)), {}, letters_);
        if (c)
            Tell(*c);
        return c.has_value();
    }

    // The program's text (a record's, which a damaged byte gives a U+FFFD) is kept as given and
    // stays acceptable, so the box still finishes its editing; what the clerk changes may add
    // nothing the box refuses. setText leaves the box unmodified, the clerk's change does not.
    State validate(QString& input, int&) const override {
        if (!box_->isModified()) {
            given_ = input;
            return Acceptable;
        }
        const std::optional<char32_t> c = FirstAdded(input, given_, letters_);
        if (!c)
            return Acceptable;
        if (!pending_) {
            pending_ = true;
            auto* self = const_cast<CodePageValidator*>(this);
            QMetaObject::invokeMethod(
                self, [self, c = *c] { self->TellLater(c); }, Qt::QueuedConnection);
        }
        return Invalid;
    }

private:
    void TellLater(char32_t c) {
        pending_ = false;
        Tell(c);
    }

    QLineEdit* const box_;
    const Letters letters_;
    mutable QString given_;
    mutable bool pending_ = false;
};

constexpr char kKeepsAnyLetter[] = "keepsAnyLetter";

void Guard(QLineEdit* box, Letters letters) {
    auto* guard = dynamic_cast<CodePageValidator*>(const_cast<QValidator*>(box->validator()));
    if (!guard || guard->Kept() != letters) {
        delete guard;
        guard = new CodePageValidator(box, letters);
        box->setValidator(guard);
    }
    box->installEventFilter(guard); // again: the last installed acts first
}

} // namespace

void HoldToCodePage(QLineEdit* box) {
    Guard(box, Letters::CodePage);
}

BoxGuard GuardOf(const QWidget* box) {
    if (const auto* memo = qobject_cast<const CodePageMemo*>(box))
        return memo->Guard();
    const auto* line = qobject_cast<const QLineEdit*>(box);
    const auto* guard = line ? dynamic_cast<const CodePageValidator*>(line->validator()) : nullptr;
    return GuardFor(guard ? std::optional(guard->Kept()) : std::nullopt);
}

void KeepOutControlChars(QLineEdit* box) {
    Guard(box, Letters::Any);
}

void KeepAnyLetter(QWidget* box) {
    box->setProperty(kKeepsAnyLetter, true);
}

bool KeepsAnyLetter(const QWidget* box) {
    return box->property(kKeepsAnyLetter).toBool();
}

void HoldBoxesToCodePage(QWidget* root) {
    for (QLineEdit* box : root->findChildren<QLineEdit*>()) {
        QWidget* owner = box->parentWidget();
        if (qobject_cast<QAbstractSpinBox*>(owner)) // its own validator reads its number
            continue;
        if (KeepsAnyLetter(box) || (qobject_cast<QComboBox*>(owner) && KeepsAnyLetter(owner)))
            KeepOutControlChars(box);
        else
            HoldToCodePage(box);
    }
    for (CodePageMemo* memo : root->findChildren<CodePageMemo*>()) {
        if (KeepsAnyLetter(memo))
            memo->KeepOutControlChars();
        else
            memo->HoldToCodePage();
    }
}

bool TakesText(const QString& text, LineBreaks breaks, Letters letters) {
    const std::optional<char32_t> c = FirstRefused(text, breaks, letters);
    if (c)
        Tell(*c);
    return !c;
}

CodePageMemo::CodePageMemo(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true); // a record's text holds no tab: Tab moves on
}

BoxGuard CodePageMemo::Guard() const {
    return GuardFor(letters_);
}

bool CodePageMemo::Accepts(const QString& text) const {
    return !letters_ || TakesText(text, LineBreaks::Kept, *letters_);
}

void CodePageMemo::keyPressEvent(QKeyEvent* e) {
    if (!isReadOnly() && !Accepts(InsertedBy(*e)))
        return;
    QPlainTextEdit::keyPressEvent(e);
}

void CodePageMemo::inputMethodEvent(QInputMethodEvent* e) {
    if (!Accepts(e->commitString())) {
        QInputMethodEvent none; // the composition ends, nothing committed
        QPlainTextEdit::inputMethodEvent(&none);
        return;
    }
    QPlainTextEdit::inputMethodEvent(e);
}

void CodePageMemo::insertFromMimeData(const QMimeData* source) {
    if (source && source->hasText() && !Accepts(source->text()))
        return;
    QPlainTextEdit::insertFromMimeData(source);
}
