#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QCryptographicHash>
#include <QMap>

#include "app/mainwindow/CommandsFixture.h"
#include "app/mainwindow/RefusedValueWalk.h"
#include "core/acts/ActRegister.h"
#include "core/state/CoreState.h"
#include "core/widgets/KVEdits.h"
#include "core/widgets/TabPages.h"
#include "platform/base/Paths.h"
#include "platform/table/Table.h"

// The main window on a new act, as the commands test has it, serving the walk's table
// (RefusedValueWalk.h): the windows opened and closed, the commands given, and what they may
// change looked at.

namespace refusedwalk {

using namespace Qt::StringLiterals;

// The number boxes, the whole-number boxes and the date boxes; a box that keeps what is typed as
// text only (a tax number) is none of them.
enum class Kind { None, Number, Whole, Date };

inline Kind KindOf(const QWidget* box) {
    if (qobject_cast<const TMaskEditDate*>(box))
        return Kind::Date;
    if (qobject_cast<const TEditInt*>(box))
        return Kind::Whole;
    return qobject_cast<const TEditReal*>(box) ? Kind::Number : Kind::None;
}

// A box the clerk reaches once its tabs are brought forward and can type into.
inline bool Typable(const QWidget* box, const QWidget* root) {
    const auto* line = static_cast<const QLineEdit*>(box);
    if (line->isReadOnly() || !box->isEnabled())
        return false;
    for (const QWidget* w = box; w && w != root; w = w->parentWidget()) {
        if (w->isHidden() && !IsTabPage(w))
            return false;
    }
    return true;
}

// The number, whole-number and date boxes of root a clerk can type into, by name.
inline QStringList TypedBoxes(const QWidget* root) {
    QStringList names;
    for (KVEditBase* box : root->findChildren<KVEditBase*>()) {
        if (KindOf(box) != Kind::None && Typable(box, root))
            names << box->objectName();
    }
    return names;
}

// The tab page the box is on, or root.
inline QWidget* PageOf(QWidget* root, const QWidget* box) {
    for (QWidget* w = box->parentWidget(); w && w != root; w = w->parentWidget()) {
        if (IsTabPage(w))
            return w;
    }
    return root;
}

// The other boxes of the box's tab the clerk can type into, which may keep the keyboard
// while the text comes into box without it.
inline QList<KVEditBase*> BoxesBeside(QWidget* root, const QWidget* box) {
    QList<KVEditBase*> boxes;
    QWidget* page = PageOf(root, box);
    for (const QString& name : TypedBoxes(page)) {
        auto* other = FindByName<KVEditBase>(page, name);
        if (other != box && other->isVisible())
            boxes << other;
    }
    return boxes;
}

// What keeps the keyboard while a text comes into box without it: another box of its tab, else
// any other widget of the window that takes the keyboard, one of the tab first, a button last.
inline QWidget* KeyboardBeside(QWidget* root, const QWidget* box) {
    if (KVEditBase* other = BoxesBeside(root, box).value(0))
        return other;
    QWidget* page = PageOf(root, box);
    QWidget* button = nullptr;
    for (QWidget* w = box->nextInFocusChain(); w != box; w = w->nextInFocusChain()) {
        if (!root->isAncestorOf(w) || !w->isVisible() || !w->isEnabled() ||
            w->focusPolicy() == Qt::NoFocus || w->focusProxy())
            continue;
        if (!qobject_cast<QAbstractButton*>(w) && page->isAncestorOf(w))
            return w;
        button = button ? button : w;
    }
    return button;
}

// Labelled values, so that a change names what changed.
using State = QMap<QString, QString>;

inline QString Digest(const QByteArray& bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

// Every row of a table of the office, read afresh; a missing table reads as such.
inline QStringList Rows(const QString& systemName, const TableDef& def) {
    if (!OfficeFileExists(systemName))
        return {u"(no table)"_s};
    Table t;
    if (!t.Open(OfficePath(systemName), def))
        return {u"(unreadable) "_s + t.LastError()};
    QStringList rows;
    for (t.First(); !t.Eof(); t.Next()) {
        QStringList fields;
        for (const FieldDef& f : def.fields)
            fields << t.FieldByName(f.name).Value().toString();
        rows << fields.join(u'|');
    }
    t.Close();
    return rows;
}

inline QStringList Changes(const State& before, const State& after) {
    QStringList changes;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (before.value(it.key()) != it.value())
            changes << u"%1 «%2» → «%3»"_s.arg(it.key(), before.value(it.key()), it.value());
    }
    return changes;
}

class Fixture : public boxcommands::CommandsFromTheBox, public Host {
protected:
    ~Fixture() override {
        // Whatever is left docked goes unsaved, while the clerk still answers.
        clerk_.discards = true;
        if (auto* form = Docked())
            form->SetModified(false);
        window->close();
        Settle();
    }

    // Host
    QWidget* Main() override { return window.get(); }
    // A form docked afresh when the last try left it changed; the act opened again when a
    // command closed it.
    QWidget* Dock(const char* action) override {
        if (!Core().CurPraxi.IsOpen() && FindActByKey(act_.first, act_.second)) {
            window->ShowOpenAct();
            Settle();
        }
        if (!stale_ && docked_ && Core().DockedSheet.data() == docked_ && dockedBy_ == action)
            return docked_;
        stale_ = false;
        clerk_.discards = true;
        if (Docked()) {
            Docked()->SetModified(false);
            Trigger("acClose");
        }
        if (qstrncmp(action, "mn", 2) == 0)
            Click(action);
        else
            Trigger(action);
        clerk_.discards = false;
        Settle();
        docked_ = Core().DockedSheet.data();
        dockedBy_ = action;
        return docked_;
    }
    // What the last window printed and went on to is forgotten.
    void Opening() override {
        printer_.jobs.clear();
        shell_.opened.clear();
        clerk_.shown.clear();
        opening_ = StateOf();
    }
    void OnNextDialog(std::function<int(QDialog&)> script) override {
        clerk_.next = std::move(script);
    }
    void Show(QDialog& dialog) override {
        EXPECT_TRUE(test::ShowActive(&dialog)) << dialog.objectName().toStdString();
        Settle();
    }
    int Cancel(QDialog& dialog) override {
        if (dialog.isVisible()) {
            clerk_.discards = true;
            dialog.reject();
            clerk_.discards = false;
            Settle();
        }
        return dialog.isVisible() ? int(QDialog::Rejected) : dialog.result();
    }
    void Press(QWidget* root, const char* name) override {
        auto* button = FindByName<QAbstractButton>(root, QLatin1String(name));
        if (!button) {
            ADD_FAILURE() << "no button " << name;
            return;
        }
        BringForward(button);
        Settle();
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        Settle();
    }
    void Type(QWidget* root, const char* box, const char* text) override {
        auto* line = FindByName<QLineEdit>(root, QLatin1String(box));
        if (!line) {
            ADD_FAILURE() << "no box " << box;
            return;
        }
        TypeOver(line, QString::fromUtf8(text));
        QTest::keyClick(line, Qt::Key_Tab);
        Settle();
    }

    // What the window's commands need besides the box walked, typed first.
    void TypeFirst(const Window& w, QWidget* root) {
        for (const auto& [box, text] : w.typedFirst) {
            QString typed = QString::fromUtf8(text);
            typed.replace(u"%1"_s, QString::number(tries_));
            Type(root, box, typed.toUtf8().constData());
        }
    }

    static void TypeOver(QLineEdit* box, const QString& typed) {
        BringForward(box);
        box->setFocus(Qt::MouseFocusReason);
        Settle();
        box->selectAll();
        test::TypeText(box, typed);
        Settle();
    }

    // What the window's commands may change, and what every command may print or open.
    State StateOf() {
        State s;
        s[u"printed"_s] = QString::number(printer_.jobs.size());
        s[u"opened"_s] = QString::number(shell_.opened.size());
        s[u"dialogs shown"_s] = clerk_.shown.join(u", "_s);
        if (watched_ & Zone)
            s[u"ZoneWork"_s] = Digest(ZoneWork().Image.bytes());
        if (watched_ & Sheet) {
            if (QWidget* form = Core().DockedSheet.data()) {
                // A number box shows its thousands dots only when the keyboard is elsewhere: that
                // is no change of its value.
                for (QLineEdit* box : form->findChildren<QLineEdit*>()) {
                    if (box->objectName().isEmpty())
                        continue;
                    s[box->objectName()] = qobject_cast<TEditReal*>(box)
                                               ? QString(box->text()).remove(u'.')
                                               : box->text();
                }
                for (QAbstractButton* tick : form->findChildren<QAbstractButton*>()) {
                    if (tick->isCheckable() && !tick->objectName().isEmpty())
                        s[tick->objectName()] = tick->isChecked() ? u"ticked"_s : u"not ticked"_s;
                }
            }
        }
        if (watched_ & Stored) {
            s[u"the forms' records"_s] = Digest(Records());
            QByteArray rows;
            for (const QByteArray& row : SavedRows())
                rows += row;
            s[u"the saved sheets' rows"_s] = Digest(rows);
        }
        if (watched_ & Acts) {
            s[u"Praxeis"_s] =
                Rows(Files().tblPraxeis.TableName(), Files().tblPraxeis.Def()).join(u" / "_s);
            s[u"the open act"_s] = Digest(Core().CurPraxi.image.bytes());
            s[u"Details.txt"_s] = Digest(
                office.ReadFile(u"DATA/%1/TABLES/Details.txt"_s.arg(Core().CurPraxi.IlvaroID())));
        }
        if (watched_ & Assets) {
            for (const AssetKind kind : {AssetKind::Gift, AssetKind::Inheritance})
                s[AssetTableName(kind)] =
                    Rows(AssetTableName(kind), AssetTableDef(kind)).join(u" / "_s);
        }
        return s;
    }

    bool IsOpen(const QPointer<QWidget>& root) const {
        if (!root)
            return false;
        return qobject_cast<QDialog*>(root.data()) ? root->isVisible()
                                                   : Core().DockedSheet.data() == root;
    }

    void Give(QWidget* root, const Command& c) {
        const QString target = QString::fromUtf8(c.target ? c.target : "");
        switch (c.way) {
        case Way::EnterOn:
            if (auto* w = FindByName<QWidget>(root, target)) {
                w->setFocus(Qt::MouseFocusReason);
                Settle();
                QTest::keyClick(w, Qt::Key_Return);
            } else {
                ADD_FAILURE() << "no " << c.target;
            }
            break;
        case Way::CtrlKey:
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : root,
                            Qt::Key(c.key), Qt::ControlModifier);
            break;
        case Way::Click:
        case Way::CloseYes:
        case Way::Action:
            if (FindByName<QAbstractButton>(root, target)) {
                Press(root, c.target);
            } else if (auto* action = FindByName<QAction>(root, target)) {
                action->trigger();
            } else if (auto* main = FindByName<QAction>(window.get(), target)) {
                main->trigger();
            } else {
                ADD_FAILURE() << "no " << c.target;
            }
            break;
        }
        Settle();
    }

    int tries_ = 0; // a change at each try, for the windows that ask about one
    boxcommands::GoesOn clerk_;
    test::RecordingShell shell_;
    // The act the fixture opened: opened again when a command closed it.
    const std::pair<QString, QString> act_{Core().CurPraxi.CrDate(), Core().CurPraxi.IlvaroID()};
    unsigned watched_ = 0; // what StateOf looks at, the window's Watch
    State opening_;        // as the window was about to open
    QPointer<QWidget> docked_;
    QByteArray dockedBy_;
    bool stale_ = false; // the last try left the docked form changed
};

} // namespace refusedwalk
