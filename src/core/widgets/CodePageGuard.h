#pragma once

#include <QPlainTextEdit>

class QLineEdit;

// The boxes whose text a sheet's or a declaration's record image keeps, in code page 1253
// (core/common/CodePage.h). A character the code page cannot hold is refused as it is typed,
// pasted, dropped or composed: the box's text stays as it was (a paste holding one is refused
// whole), and a message names the character and its plain form where it has one. Text the
// program sets is not judged.

// The message follows once the box has settled (a queued call), as the refusal happens in the
// middle of the box's own change.
void HoldToCodePage(QLineEdit* box);

// A multi-line box that keeps any letter until HoldToCodePage is called on it.
class CodePageMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit CodePageMemo(QWidget* parent = nullptr);
    void HoldToCodePage() { held_ = true; }
    bool HoldsToCodePage() const { return held_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // False, with the message shown, when text holds a character the code page lacks.
    bool Accepts(const QString& text) const;
    bool held_ = false;
};
