#include "CodePageGuard.h"

#include <QAbstractSpinBox>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMetaMethod>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QValidator>

#include "core/common/CodePage.h"
#include "core/widgets/BoxExit.h"
#include "core/widgets/DropAnswer.h"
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

// A box's letters: none for one that takes any character and is held to its length alone.
using Kept = std::optional<Letters>;

BoxGuard GuardFor(std::optional<Letters> letters) {
    if (!letters)
        return BoxGuard::None;
    return *letters == Letters::Any ? BoxGuard::AnyLetter : BoxGuard::CodePage;
}

void Tell(const QString& message) {
    ShowMessage(message, PromptKind::Warning);
}

// What a box of capacity places with room left says of text brought in: the character it
// refuses, or the one that its length would cut in two; none when it takes the text. A text
// brought whole (pasted, dropped, composed) that does not fit goes in whole or not at all; room
// below 0: a mask keeps the box's places.
std::optional<QString> Refusal(const QString& brought, qsizetype room, int capacity, Kept letters,
                               bool whole) {
    if (const std::optional<char32_t> c =
            letters ? FirstRefused(brought, LineBreaks::Refused, *letters) : std::nullopt)
        return RefusedCharMessage(*c);
    if (room < 0 || brought.size() <= room)
        return std::nullopt;
    const bool halved =
        room > 0 && brought[room - 1].isHighSurrogate() && brought[room].isLowSurrogate();
    if (halved && (!whole || brought.size() == 2))
        return UnfitCharMessage(QChar::surrogateToUcs4(brought[room - 1], brought[room]), capacity);
    if (whole)
        return UnfitTextMessage(brought, capacity);
    return std::nullopt; // a key's text is cut as the box always cut it
}

// What a middle click pastes: X's selection, where the platform keeps one, or the text a test
// gave in its place.
std::optional<QString>& GivenSelection() {
    static std::optional<QString> given;
    return given;
}

std::optional<QString> Selection() {
    if (GivenSelection())
        return GivenSelection();
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard->supportsSelection())
        return std::nullopt;
    return clipboard->text(QClipboard::Selection);
}

// The text a key would put into a box, what it pastes for a paste key. Ctrl+Shift+Insert, where
// it is a paste key (X's keys), pastes X's selection, as Qt's boxes have it: a line box always, a
// memo where the platform keeps a selection; every other paste key pastes the clipboard. Any
// other key is judged on its text, whatever it is: a key with no code may bring a tab.
QString InsertedBy(const QKeyEvent& key, const QWidget* box) {
    if (!key.matches(QKeySequence::Paste))
        return MovesOrEdits(key) ? QString() : key.text();
    const bool selectionKey =
        key.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) && key.key() == Qt::Key_Insert;
    if (selectionKey &&
        (qobject_cast<const QLineEdit*>(box) || QGuiApplication::clipboard()->supportsSelection()))
        return Selection().value_or(QString());
    return QGuiApplication::clipboard()->text();
}

// Parts action from the box's paste(), to which the box's own menu connects its «Επικόλληση»;
// false when action was not that item.
bool TakePaste(QAction* action, QLineEdit* box) {
    static const QMetaMethod paste =
        QLineEdit::staticMetaObject.method(QLineEdit::staticMetaObject.indexOfSlot("paste()"));
    return QObject::disconnect(action, QMetaMethod::fromSignal(&QAction::triggered), box, paste);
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

// A box's own rule for a text brought whole, kept as its child.
class BroughtTextRule : public QObject {
public:
    BroughtTextRule(QLineEdit* box, std::function<BroughtTaking(const QString&)> rule)
        : QObject(box), rule_(std::move(rule)) {}
    BroughtTaking Take(const QString& brought) const { return rule_(brought); }
    static BroughtTextRule* Of(const QLineEdit* box) {
        for (QObject* child : box->children()) {
            if (auto* rule = dynamic_cast<BroughtTextRule*>(child))
                return rule;
        }
        return nullptr;
    }

private:
    const std::function<BroughtTaking(const QString&)> rule_;
};

// Also the box's first key filter: a typed or pasted character the box refuses is told and kept
// out before another filter of the box (a number box's, a form's) can drop it unseen. What a
// paste, a drop, the selection's paste or an input method brings it judges whole before the box
// takes it, as the box cuts it to its length unasked and takes nothing into a full box unseen, and
// then asks the box's own rule for such a text, if it has one (SetBroughtTextRule); what a change
// with no input of its own (a menu's paste) brought is judged by validate.
class CodePageValidator : public QValidator {
public:
    CodePageValidator(QLineEdit* box, Kept letters)
        : QValidator(box), box_(box), letters_(letters), held_(box->text()) {
        // Every box of a window is held, so a change its keyboard did not make is judged
        // by the window's next command however it came (BoxExit.h).
        connect(box, &QLineEdit::textEdited, this, [box] { TextEditedBy(box); });
    }

    Kept LettersKept() const { return letters_; }

    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool paste = key->matches(QKeySequence::Paste);
            Note(InsertedBy(*key, box_), paste ? Way::Brought : Way::Typed);
            if (box_->isReadOnly())
                return false;
            return paste ? Judged(Room(true)) != Outcome::Goes : Refuses(Room(true), false);
        }
        case QEvent::InputMethod: {
            const QString commit = static_cast<QInputMethodEvent*>(event)->commitString();
            // One character committed (or none, a composition going on) is a key an input
            // method typed.
            const bool typed =
                commit.size() <= 1 || (commit.size() == 2 && commit[0].isHighSurrogate());
            Note(commit, typed ? Way::Typed : Way::Brought);
            if (box_->isReadOnly() ||
                (typed ? !Refuses(Room(true), false) : Judged(Room(true)) == Outcome::Goes))
                break;
            QInputMethodEvent none; // the composition ends, nothing committed
            QCoreApplication::sendEvent(box_, &none);
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const QMimeData* data = drop->mimeData();
            if (!data || !data->hasText() || box_->isReadOnly())
                break;
            Note(data->text(), Way::Brought);
            const Outcome outcome = Judged(Room(false)); // the drop puts it at a place of its own
            if (outcome == Outcome::Goes)
                break;
            // Taken, and refused; or its copy put in by the box's own rule, the source's kept.
            const bool copied =
                outcome == Outcome::Put && drop->possibleActions().testFlag(Qt::CopyAction);
            drop->setDropAction(copied ? Qt::CopyAction : Qt::IgnoreAction);
            drop->accept();
            return true;
        }
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
                !box_->isReadOnly()) {
                const std::optional<QString> selection = Selection();
                if (!selection)
                    break;
                Note(*selection, Way::Brought);
                // The box drops what it held chosen first.
                return Judged(Room(false)) != Outcome::Goes;
            }
            break;
        case QEvent::ContextMenu:
            Note({}, Way::Menu);
            break;
        case QEvent::ChildPolished:
            if (auto* menu = qobject_cast<QMenu*>(static_cast<QChildEvent*>(event)->child()))
                GuardPaste(menu);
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
    // How the last input came: a key, whole text (a paste, a drop, the selection's paste,
    // a composition), or the context menu, whose paste comes with no event of its own.
    enum class Way { Typed, Brought, Menu };

    void Note(const QString& brought, Way way) {
        brought_ = brought;
        way_ = way;
    }

    // The places left for what a key, a paste or an input method brings in place of the chosen
    // text, or a drop or the selection's paste at a place of its own.
    qsizetype Room(bool replacing) const {
        if (!box_->inputMask().isEmpty()) // the mask keeps the box's places
            return -1;
        return box_->maxLength() - box_->text().size() +
               (replacing ? box_->selectedText().size() : 0);
    }

    // Whether the box refuses what was last brought, told if so; whole: a text that must fit
    // whole.
    bool Refuses(qsizetype room, bool whole) {
        const std::optional<QString> refusal =
            Refusal(brought_, room, box_->maxLength(), letters_, whole);
        if (refusal)
            Tell(*refusal);
        return refusal.has_value();
    }

    // What becomes of a text brought whole: its way in goes on and puts it in; or the box refused
    // it, told; or the box's own rule put in what it makes of it (SetBroughtTextRule).
    enum class Outcome { Goes, Refused, Put };
    Outcome Judged(qsizetype room) {
        if (Refuses(room, true))
            return Outcome::Refused;
        const BroughtTextRule* rule = BroughtTextRule::Of(box_);
        const BroughtTaking taking = rule ? rule->Take(brought_) : BroughtTaking{};
        switch (taking.how) {
        case BroughtTaking::How::AsItComes:
            break;
        case BroughtTaking::How::Refused:
            Tell(taking.text);
            return Outcome::Refused;
        case BroughtTaking::How::InPlace:
            box_->selectAll();
            box_->insert(taking.text);
            return Outcome::Put;
        }
        return Outcome::Goes;
    }

    // The menu's paste is judged as Ctrl+V is: in a full box it would change nothing that
    // validate could see.
    void GuardPaste(QMenu* menu) {
        for (QAction* action : menu->actions()) {
            if (TakePaste(action, box_)) {
                connect(action, &QAction::triggered, this, [this] {
                    Note(QGuiApplication::clipboard()->text(), Way::Brought);
                    if (Judged(Room(true)) == Outcome::Goes)
                        box_->paste();
                });
            }
        }
    }

    // What the clerk changed. A text brought whole that the box's length cut (a paste with no
    // event of its own) is judged whole, as its way in judges it.
    std::optional<QString> Judge(const QString& input, int cursor) const {
        const QString brought = way_ == Way::Menu ? QGuiApplication::clipboard()->text() : brought_;
        if (way_ != Way::Typed && box_->inputMask().isEmpty() &&
            input.size() >= box_->maxLength() && !input.contains(brought)) {
            if (const qsizetype room = Inserted(input, cursor, brought); room > 0)
                return Refusal(brought, room, box_->maxLength(), letters_, true);
        }
        if (!letters_)
            return std::nullopt;
        const auto [start, length] = Changed(input, held_);
        if (const std::optional<char32_t> c =
                FirstRefused(input.mid(start, length), LineBreaks::Refused, *letters_))
            return RefusedCharMessage(*c);
        return std::nullopt;
    }

    // How much of brought the box took, ending at the cursor, had it cut it: the room it had;
    // 0 when the change holds no start of it.
    static qsizetype Inserted(const QString& input, int cursor, const QString& brought) {
        const QStringView upToCursor = QStringView(input).left(cursor);
        qsizetype taken = std::min<qsizetype>(brought.size() - 1, cursor);
        while (taken > 0 && !upToCursor.endsWith(QStringView(brought).left(taken)))
            --taken;
        return taken;
    }

    void TellLater(const QString& message) {
        pending_ = false;
        Tell(message);
    }

    QLineEdit* const box_;
    const Kept letters_;
    mutable QString held_; // the text the box last held, judged or given
    QString brought_;      // what the last input brought
    Way way_ = Way::Typed;
    mutable bool pending_ = false;
};

constexpr char kKeepsAnyLetter[] = "keepsAnyLetter";

void Guard(QLineEdit* box, Kept letters) {
    auto* guard = dynamic_cast<CodePageValidator*>(const_cast<QValidator*>(box->validator()));
    if (!guard || guard->LettersKept() != letters) {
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
    if (!guard)
        return BoxGuard::None;
    return guard->LettersKept() ? GuardFor(guard->LettersKept()) : BoxGuard::Length;
}

void KeepOutControlChars(QLineEdit* box) {
    Guard(box, Letters::Any);
}

void HoldToLength(QLineEdit* box) {
    Guard(box, std::nullopt);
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

void SetBroughtTextRule(QLineEdit* box, std::function<BroughtTaking(const QString&)> rule) {
    delete BroughtTextRule::Of(box);
    new BroughtTextRule(box, std::move(rule));
}

bool SetGivenSelection(std::optional<QString> text) {
    const bool given = GivenSelection().has_value();
    GivenSelection() = std::move(text);
    return given;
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
    if (!isReadOnly() && !Accepts(InsertedBy(*e, this)))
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
    if (!movingOwn_ && source && source->hasText() && !Accepts(source->text()))
        return;
    QPlainTextEdit::insertFromMimeData(source);
}

void CodePageMemo::dropEvent(QDropEvent* e) {
    const QMimeData* brought = e->mimeData();
    const bool own = DraggedWithin(*e, this) && e->dropAction() == Qt::MoveAction;
    if (!own && !isReadOnly() && brought && brought->hasText() && !Accepts(brought->text())) {
        e->setDropAction(Qt::IgnoreAction);
        e->accept(); // taken, and refused
        return;
    }
    const QScopedValueRollback moving(movingOwn_, own);
    QPlainTextEdit::dropEvent(e);
}
