#pragma once

#include <QList>
#include <Qt>
#include <functional>

class QKeyEvent;
class QWidget;

// Which held modifiers stop a window's keys. A window whose keyboard rule names one modifier
// that, held alone, stops its keys acts on every other holding as on the plain key (Shift+Enter,
// Alt+Enter, Ctrl+Shift+Down move). Elsewhere the desktop's habit: any held Ctrl, Alt or Shift
// leaves the key to the box.
enum class HeldKeys {
    AnyStops,
    CtrlAloneStops,
    AltAloneStops,
};

// True when the modifiers held stop the keys under the rule (the keypad's flag is no modifier).
bool HeldKeysStop(HeldKeys rule, Qt::KeyboardModifiers modifiers);

// The keys of the work forms and the entry dialogs: Enter and Down move to the next field, Up
// to the previous one, in the window's tab order. One shared event filter does it through
// focusNextPrevChild; no key press is simulated.
//
// Installs the filter on the widget and on every descendant that takes the focus by Tab (and
// every item of a radio group, which Tab enters on its chosen one), as they stand now. Multi-line
// text boxes keep all three keys, a combo box keeps Down and Up to change its choice, a list box
// keeps them to move within it, a radio group to choose (ArrowsChooseIn), Enter on a push or
// tool button is the button's (InstallButtonEnter), and Enter on a radio item in a dialog with a
// default button presses that button; keys held as the window's rule says stop there and pass on
// to the box.
void InstallFieldKeys(QWidget* root, HeldKeys rule = HeldKeys::AnyStops);
// The same, each widget with the rule ruleOf gives it, for a window whose boxes keep two rules.
void InstallFieldKeys(QWidget* root, const std::function<HeldKeys(const QWidget*)>& ruleOf);

// The same on the widgets given and no others, for a window where the keys hold only on some
// of its fields.
void InstallFieldKeysOn(const QList<QWidget*>& widgets, HeldKeys rule = HeldKeys::AnyStops);

// A radio group's items keep the arrow keys to choose among themselves. A group given the
// form's moves keeps only Left and Right; its Down and Up move on as in the boxes round it.
void GiveUpDownToForm(QWidget* group);
// True when the widget is a radio item whose group keeps Down and Up to choose.
bool ArrowsChooseIn(const QWidget* w);

// Whether Tab stops on the widget now: it takes the focus by Tab, is shown and enabled, and
// keeps the focus itself rather than handing it to a proxy.
bool IsTabStop(const QWidget* w);
// The widgets inside the area that take the focus, in the order its window's focus chain
// reaches them.
QList<QWidget*> FocusStopsIn(const QWidget* area);
// The tab order runs through the widgets as listed.
void ChainTabOrder(const QList<QWidget*>& order);

// Moves the focus from the widget to the next (or previous) field of its window. On a tab the
// moves keep to the tab shown: from its last field to its first, from its first back to its
// last.
bool MoveToNextField(QWidget* from, bool next);

// Enter on a focused push or tool button presses it, in every window of the program, whether
// or not the button is its dialog's default: a clerk works a whole job from the keyboard.
// Installed on the application by InstallProgramRules (ProgramRules.h).
void InstallButtonEnter();

// Enter (either key) or Space with no modifier presses a focused control of our own (a menu
// picture or caption), as they press a button: press runs once, a held key presses no more.
// False for any other key, which the control passes on.
bool PressByKey(const QKeyEvent& key, const std::function<void()>& press);
