#include "CodePageGuard.h"

#include <QAbstractSpinBox>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QValidator>

#include "core/common/CodePage.h"
#include "core/widgets/BoxExit.h"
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

void Tell(const QString& message) {
    ShowMessage(message, PromptKind::Warning);
}

// Whether text[at] is a lone first half, its pair cut off.
bool CutAt(const QString& text, qsizetype at) {
    return at >= 0 && at < text.size() && text[at].isHighSurrogate() &&
           (at + 1 == text.size() || !text[at + 1].isLowSurrogate());
}

// What a box of capacity places with room left says of text brought in: the character it
// refuses, or the one that its length would cut in two; none when it takes the text.
std::optional<QString> Refusal(const QString& brought, qsizetype room, int capacity,
                               Letters letters) {
    if (const std::optional<char32_t> c = FirstRefused(brought, LineBreaks::Refused, letters))
        return RefusedCharMessage(*c);
    if (room > 0 && room < brought.size() && brought[room - 1].isHighSurrogate() &&
        brought[room].isLowSurrogate())
        return UnfitCharMessage(QChar::surrogateToUcs4(brought[room - 1], brought[room]), capacity);
    return std::nullopt;
}

// Where text differs from before, in whole characters: what was added or put in place of what
// went, between the unchanged text around it (start, length).
std::pair<qsizetype, qsizetype> Changed(const QString& text, const QString& before) {
    const qsizetype most = std::min(text.size(), before.size());
    qsizetype head = 0;
    while (head < most && text[head] == before[head])
        ++head;
    qsizetype tail = 0;
    while (tail < most - head && text[text.size() - 1 - tail] == before[before.size() - 1 - tail])
        ++tail;
    if (head > 0 && text[head - 1].isHighSurrogate())
        --head;
    if (tail > 0 && text[text.size() - tail].isLowSurrogate())
        --tail;
    return {head, text.size() - head - tail};
}

// Also the box's first key filter: a typed or pasted character the box refuses is told and kept
// out before another filter of the box (a number box's, a form's) can drop it unseen. What a
// drop, the selection's paste or an input method brings, it notes, to name the character whose
// halves the box's length would part.
class CodePageValidator : public QValidator {
public:
    CodePageValidator(QLineEdit* box, Letters letters)
        : QValidator(box), box_(box), letters_(letters), held_(box->text()) {
        // Every box of a window is held, so a change its keyboard did not make is judged
        // by the window's next command however it came (BoxExit.h).
        connect(box, &QLineEdit::textEdited, this, [box] { TextEditedBy(box); });
    }

    Letters Kept() const { return letters_; }

    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
            return !box_->isReadOnly() &&
                   Judged(InsertedBy(*static_cast<QKeyEvent*>(event)), Room(true));
        case QEvent::InputMethod:
            brought_ = static_cast<QInputMethodEvent*>(event)->commitString();
            break;
        case QEvent::Drop:
            if (const QMimeData* data = static_cast<QDropEvent*>(event)->mimeData())
                brought_ = data->text();
            break;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton)
                brought_ = QGuiApplication::clipboard()->text(QClipboard::Selection);
            break;
        default:
            break;
        }
        return false;
    }

    // The program's text (a record's, which a damaged byte gives a U+FFFD, or a register's
    // with a tab) is kept as given and stays acceptable, so the box still finishes its editing;
    // so is a text the clerk's undo or redo brings back. What the clerk adds or puts in place
    // of what was there may hold nothing the box refuses, even a character that the program's
    // text held: a refused one stays only where the program put it. setText leaves the box
    // unmodified, the clerk's change does not.
    State validate(QString& input, int& cursor) const override {
        if (!box_->isModified() || box_->isRedoAvailable() || input == held_) {
            held_ = input;
            return Acceptable;
        }
        const std::optional<QString> refusal = Judge(input, cursor);
        if (!refusal) {
            held_ = input;
            return Acceptable;
        }
        if (!pending_) {
            pending_ = true;
            auto* self = const_cast<CodePageValidator*>(this);
            QMetaObject::invokeMethod(
                self, [self, m = *refusal] { self->TellLater(m); }, Qt::QueuedConnection);
        }
        return Invalid;
    }

private:
    // The places left for what a key or an input method brings in place of the chosen text, or
    // a drop or the selection's paste at the cursor.
    qsizetype Room(bool replacing) const {
        if (!box_->inputMask().isEmpty()) // the mask keeps the box's places
            return -1;
        return box_->maxLength() - box_->text().size() +
               (replacing ? box_->selectedText().size() : 0);
    }

    bool Judged(const QString& brought, qsizetype room) {
        const std::optional<QString> refusal = Refusal(brought, room, box_->maxLength(), letters_);
        if (refusal)
            Tell(*refusal);
        return refusal.has_value();
    }

    // What the clerk changed, a character the box's length cut in two (a half at the cursor of
    // a full box) aside: that one is told as not fitting, named when what brought it is known.
    std::optional<QString> Judge(const QString& input, int cursor) const {
        const auto [start, length] = Changed(input, held_);
        QString changed = input.mid(start, length);
        const qsizetype half = cursor - 1;
        const bool cut = input.size() >= box_->maxLength() && CutAt(input, half);
        if (cut && half >= start && half < start + length)
            changed[half - start] = u' '; // judged as not fitting, below
        if (const std::optional<char32_t> c = FirstRefused(changed, LineBreaks::Refused, letters_))
            return RefusedCharMessage(*c);
        if (!cut)
            return std::nullopt;
        const std::optional<char32_t> c = CutChar(input.left(cursor));
        if (c && !BoxTakes(*c, LineBreaks::Refused, letters_))
            return RefusedCharMessage(*c);
        return UnfitCharMessage(c, box_->maxLength());
    }

    // The character whose first half ends upToCut, from what brought it: the last drop,
    // selection's paste or input method, or the clipboard that a menu pastes.
    std::optional<char32_t> CutChar(const QString& upToCut) const {
        QStringList sources{brought_, QGuiApplication::clipboard()->text()};
        for (const QString& source : sources) {
            for (qsizetype half = source.indexOf(upToCut.back());
                 half >= 0 && half + 1 < source.size();
                 half = source.indexOf(upToCut.back(), half + 1)) {
                if (source[half + 1].isLowSurrogate() && upToCut.endsWith(source.left(half + 1)))
                    return QChar::surrogateToUcs4(source[half], source[half + 1]);
            }
        }
        return std::nullopt;
    }

    void TellLater(const QString& message) {
        pending_ = false;
        Tell(message);
    }

    QLineEdit* const box_;
    const Letters letters_;
    mutable QString held_; // the text the box last held, judged or given
    QString brought_;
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
        Tell(RefusedCharMessage(*c));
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
