#pragma once

#include <QString>
#include <functional>

class QDialog;
class QWidget;

// Every message, question and modal dialog of the program goes through one service, so that
// tests can script the answers and no test ever waits for a person.

enum class PromptKind { Information, Warning, Error, Question };
// Yes/No questions default to "Ναι"; one that deletes or discards defaults to "Όχι", so that
// Enter, Enter never deletes anything.
enum class PromptButtons { Ok, OkCancel, YesNo, YesNoCancel, YesNoDefaultNo };
enum class PromptResult { Ok, Cancel, Yes, No };

class IPrompts {
public:
    virtual ~IPrompts() = default;
    virtual PromptResult Ask(PromptKind kind, const QString& text, PromptButtons buttons,
                             const QString& caption) = 0;
    // Shows a modal dialog and gives its result code (QDialog::Accepted, Rejected or the
    // code the dialog closed with).
    virtual int Exec(QDialog& dialog) = 0;
};

IPrompts& Prompts();
// Replaces the service (tests); nullptr puts the real one back. The caller keeps ownership.
void SetPrompts(IPrompts* prompts);

// Texts are shown as plain text, so that a name, a file's line or a server's reply inside a
// message shows as written. A caller whose own text is markup shows it while a PromptMarkup
// lives; never with text from outside in it.
class PromptMarkup {
public:
    PromptMarkup();
    ~PromptMarkup();
    PromptMarkup(const PromptMarkup&) = delete;
    PromptMarkup& operator=(const PromptMarkup&) = delete;
    static bool Active();
};

// The usual calls.
void ShowMessage(const QString& text, PromptKind kind = PromptKind::Information);
bool AskYesNo(const QString& text);
// A question that deletes or discards: "Όχι" is the default button.
bool AskYesNoDefaultNo(const QString& text);
PromptResult AskYesNoCancel(const QString& text);
// Unsaved changes about to be discarded: asks the question with Ναι/Όχι/Άκυρο. Ναι runs save,
// Όχι lets the changes go, Άκυρο keeps them. True when the caller may discard: after Όχι, or
// after Ναι with a save that went through.
bool SaveBeforeDiscard(const QString& question, const std::function<bool()>& save);

// The real service: message boxes with Greek buttons.
class QtPrompts : public IPrompts {
public:
    PromptResult Ask(PromptKind kind, const QString& text, PromptButtons buttons,
                     const QString& caption) override;
    int Exec(QDialog& dialog) override;
};
