/*
 * Every prompt goes through Prompts(), which returns an installed override or the QtPrompts
 * instance. ShowMessage, the AskYesNo variants and SaveBeforeDiscard each make one Ask call and
 * read its result. QtPrompts::Ask builds a message box with Greek captions and buttons, parented
 * to the active window. PromptMarkup is a counter: while any instance lives, prompt texts are
 * shown as rich text. Ask and Exec both wrap the modal loop in a KeyboardBack so that focus
 * returns to where it was.
 */
#include "Prompts.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace {

IPrompts* g_override = nullptr;
// Number of live PromptMarkup objects; nesting works because each object adds one and removes one.
int g_markup = 0;

// While a modal window is open: once it closes, the window that opened it has the keyboard
// again, on the control the clerk left (a window manager may give it to another window, and
// a parentless dialog leaves the choice to it).
class KeyboardBack {
public:
    // Captured before the modal window opens, while the opener is still the active window.
    KeyboardBack() : window_(QApplication::activeWindow()), focus_(QApplication::focusWidget()) {}
    ~KeyboardBack() {
        // The opener may have been destroyed (the QPointer is then null) or hidden while the
        // dialog was open; then nothing is restored.
        if (!window_ || !window_->isVisible())
            return;
        // Focus goes back only to a control that is still in that window and can take focus;
        // otherwise the window is just activated.
        if (focus_ && focus_->window() == window_ && focus_->isVisible() && focus_->isEnabled())
            focus_->setFocus(Qt::ActiveWindowFocusReason);
        window_->activateWindow();
    }
    KeyboardBack(const KeyboardBack&) = delete;
    KeyboardBack& operator=(const KeyboardBack&) = delete;

private:
    QPointer<QWidget> window_;
    QPointer<QWidget> focus_;
};

QString DefaultCaption(PromptKind kind) {
    switch (kind) {
    case PromptKind::Information:
        return QStringLiteral("Πληροφορία");
    case PromptKind::Warning:
        return QStringLiteral("Προειδοποίηση");
    case PromptKind::Error:
        return QStringLiteral("Σφάλμα");
    case PromptKind::Question:
        return QStringLiteral("Επιβεβαίωση");
    }
    return {};
}

QMessageBox::Icon IconOf(PromptKind kind) {
    switch (kind) {
    case PromptKind::Information:
        return QMessageBox::Information;
    case PromptKind::Warning:
        return QMessageBox::Warning;
    case PromptKind::Error:
        return QMessageBox::Critical;
    case PromptKind::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

} // namespace

IPrompts& Prompts() {
    static QtPrompts real;
    return g_override ? *g_override : real;
}

void SetPrompts(IPrompts* prompts) {
    g_override = prompts;
}

PromptMarkup::PromptMarkup() {
    ++g_markup;
}

PromptMarkup::~PromptMarkup() {
    --g_markup;
}

bool PromptMarkup::Active() {
    return g_markup > 0;
}

void ShowMessage(const QString& text, PromptKind kind) {
    Prompts().Ask(kind, text, PromptButtons::Ok, QString());
}

bool AskYesNo(const QString& text) {
    return Prompts().Ask(PromptKind::Question, text, PromptButtons::YesNo, QString()) ==
           PromptResult::Yes;
}

bool AskYesNoDefaultNo(const QString& text) {
    return Prompts().Ask(PromptKind::Question, text, PromptButtons::YesNoDefaultNo, QString()) ==
           PromptResult::Yes;
}

PromptResult AskYesNoCancel(const QString& text) {
    return Prompts().Ask(PromptKind::Question, text, PromptButtons::YesNoCancel, QString());
}

// True means the caller may go on and discard: the answer was No, or Yes with a save that
// succeeded; Cancel, or any other result, stops it.
bool SaveBeforeDiscard(const QString& question, const std::function<bool()>& save) {
    switch (AskYesNoCancel(question)) {
    case PromptResult::Yes:
        // A save that failed leaves the changes unsaved: going on would lose them.
        return save();
    case PromptResult::No:
        return true;
    default:
        return false;
    }
}

PromptResult QtPrompts::Ask(PromptKind kind, const QString& text, PromptButtons buttons,
                            const QString& caption) {
    QMessageBox box(IconOf(kind), caption.isEmpty() ? DefaultCaption(kind) : caption, text,
                    QMessageBox::NoButton, QApplication::activeWindow());
    // Plain text unless a PromptMarkup is alive, so a text containing '<' shows as written.
    box.setTextFormat(PromptMarkup::Active() ? Qt::RichText : Qt::PlainText);
    QAbstractButton* ok = nullptr;
    QAbstractButton* cancel = nullptr;
    QAbstractButton* yes = nullptr;
    QAbstractButton* no = nullptr;
    switch (buttons) {
    case PromptButtons::Ok:
        ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        break;
    case PromptButtons::OkCancel:
        ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        cancel = box.addButton(QStringLiteral("Άκυρο"), QMessageBox::RejectRole);
        break;
    case PromptButtons::YesNo:
    case PromptButtons::YesNoDefaultNo:
        yes = box.addButton(QStringLiteral("Ναι"), QMessageBox::YesRole);
        no = box.addButton(QStringLiteral("Όχι"), QMessageBox::NoRole);
        break;
    case PromptButtons::YesNoCancel:
        yes = box.addButton(QStringLiteral("Ναι"), QMessageBox::YesRole);
        no = box.addButton(QStringLiteral("Όχι"), QMessageBox::NoRole);
        cancel = box.addButton(QStringLiteral("Άκυρο"), QMessageBox::RejectRole);
        break;
    }
    // YesNoDefaultNo makes No the default; otherwise Yes when present, else OK, so Enter confirms.
    QAbstractButton* byDefault = buttons == PromptButtons::YesNoDefaultNo ? no : (yes ? yes : ok);
    box.setDefaultButton(qobject_cast<QPushButton*>(byDefault));
    // Escape picks Cancel when there is one, else No; an OK-only box gets no escape button.
    if (cancel)
        box.setEscapeButton(cancel);
    else if (no)
        box.setEscapeButton(no);
    {
        // Scoped so focus is restored as soon as the box closes, before the result is read.
        const KeyboardBack back;
        box.exec();
    }
    QAbstractButton* clicked = box.clickedButton();
    if (clicked == ok)
        return PromptResult::Ok;
    if (clicked == yes)
        return PromptResult::Yes;
    if (clicked == no)
        return PromptResult::No;
    // The box closed without a listed button: an OK-only box counts as OK; otherwise the result is
    // Cancel when Cancel was offered, else No.
    if (buttons == PromptButtons::Ok)
        return PromptResult::Ok;
    return cancel ? PromptResult::Cancel : PromptResult::No;
}

int QtPrompts::Exec(QDialog& dialog) {
    // Any dialog run through the service gets the same focus return, and the dialog's own exec
    // result is passed through unchanged.
    const KeyboardBack back;
    return dialog.exec();
}
