#pragma once

#include <QPlainTextEdit>
#include <functional>
#include <optional>

#include "core/common/CodePage.h"

class QLineEdit;

// The boxes where a clerk types text that is stored or printed. A held box refuses a character
// as it is typed, pasted, dropped or composed: the box's text stays as it was (a paste holding
// one is refused whole), and a message names the character and its plain form where it has one.
// A box whose text reaches a record image or a page through code page 1253
// (core/common/CodePage.h) refuses what the code page lacks; a box that keeps any letter refuses
// only what no text keeps: control characters, U+FFFD and a lone half of a character. Text the
// program sets is not judged, and the clerk's edits around it are judged on what they add,
// however it comes (typed, pasted by Ctrl+V or the menu, dropped, pasted from the selection,
// composed), a character the program's text held included: a refused character the program put
// in stays only where it put it, until the clerk removes it. A text pasted, dropped or composed
// that the box's length would cut does not fit, and is refused whole, named (a character written
// with two places of which one would stay, as such); a key typed into a full box does nothing, as
// in any box, and a text the program sets is cut to the box's length. The keys that move or edit
// (Tab, Shift+Tab, Enter, Esc, Backspace, Delete, Ctrl with a letter) type no text; any other key
// is judged on its text, a control character included.

// How a box is held. Length: it takes any character, and refuses only a text its length would cut.
enum class BoxGuard { None, Length, AnyLetter, CodePage };

// What a box with a rule of its own makes of a text brought whole (pasted by any paste key or the
// box's menu, pasted from the selection, dropped, composed). AsItComes: the way in puts it at its
// place. InPlace: text goes in place of all the box holds, as the clerk's edit. Refused: text says
// why, and nothing goes in.
struct BroughtTaking {
    enum class How { AsItComes, InPlace, Refused } how = How::AsItComes;
    QString text;
};
// The box's guard asks rule each time a text is brought whole, once it holds nothing the box
// refuses, before the box takes any of it: a date box, whose mask would keep the digits of any text
// and drop the rest unseen. The rule goes with the box.
void SetBroughtTextRule(QLineEdit* box, std::function<BroughtTaking(const QString&)> rule);

// A key is refused before any other key filter of the box sees it, and a paste, a drop, the
// selection's paste or a composition before the box takes it; a change with no event of its own
// (a paste by a menu the box did not open) is refused by the box's validator, its message
// following once the box has settled (a queued call). Holding a box again holds it once, its key
// filter put first again.
void HoldToCodePage(QLineEdit* box);
// A box that keeps any letter still refuses a control character (a pasted tab or line break),
// U+FFFD and a lone half, as a held box does.
void KeepOutControlChars(QLineEdit* box);
// A box that stores nothing (a search box) takes any character, but a text brought whole that
// its length would cut is refused whole, as by any held box, and not cut unseen.
void HoldToLength(QLineEdit* box);
// How a line box or a CodePageMemo is held; None for any other widget.
BoxGuard GuardOf(const QWidget* box);

// A window's boxes are held as a whole, so that no box it gains escapes: every line edit below
// root (an editable combo box's included, a spin box's own not) and every CodePageMemo, but for
// the boxes marked to keep any letter, which refuse control characters, U+FFFD and lone halves
// alone.
void HoldBoxesToCodePage(QWidget* root);
// A box whose text is kept elsewhere (its row's own text column, a settings file of our own),
// which HoldBoxesToCodePage leaves to keep any letter.
void KeepAnyLetter(QWidget* box);
bool KeepsAnyLetter(const QWidget* box);

// What a middle click pastes is X's selection, where the platform keeps one. A test run where it
// keeps none (offscreen) gives the text a middle click would bring, judged as the selection is;
// nullopt takes it back. True when a text was given before.
bool SetGivenSelection(std::optional<QString> text);

// False, with the message shown at once, when text holds a character the box refuses.
bool TakesText(const QString& text, LineBreaks breaks = LineBreaks::Refused,
               Letters letters = Letters::CodePage);

// A multi-line box that takes anything until it is held; held either way, it keeps its line
// breaks (CR LF one, a lone CR or LF one) and refuses a tab like any control character. Tab
// moves on from it. A text dropped from elsewhere is judged before anything changes; its own text
// moved within it brings nothing new and goes whole where it is dropped, whatever it holds, as
// Qt has taken it from its place before the memo is asked.
class CodePageMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit CodePageMemo(QWidget* parent = nullptr);
    void HoldToCodePage() { letters_ = Letters::CodePage; }
    void KeepOutControlChars() { letters_ = Letters::Any; }
    BoxGuard Guard() const;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void insertFromMimeData(const QMimeData* source) override;
    void dropEvent(QDropEvent* e) override;

private:
    // False, with the message shown, when text holds a character the box refuses.
    bool Accepts(const QString& text) const;
    std::optional<Letters> letters_; // none: not held, it takes anything
    bool movingOwn_ = false;         // its own text being moved within it
};
