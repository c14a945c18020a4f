#pragma once

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <functional>
#include <utility>

#include "app/mainwindow/DockedFormFixture.h"
#include "common/PdfTools.h"
#include "core/office/Files.h"
#include "declarations/fma/FMA.h"
#include "platform/pages/PageJob.h"

// A clerk types into a docked form's boxes and runs a command from the last of them, or from
// the box the focus goes on to; what the command saved, printed, showed and said is kept.

namespace boxcommands {

using namespace Qt::StringLiterals;

// A clerk who goes on: every question answered Yes (the close question No, when he discards),
// the print settings sent to the printer, every other dialog accepted, or worked by the test's
// script where it gives one, but the one a test works in (next); what was said and the dialogs
// shown are kept.
class GoesOn : public IPrompts {
public:
    GoesOn() : previous_(&Prompts()) { SetPrompts(this); }
    ~GoesOn() override { SetPrompts(previous_); }
    PromptResult Ask(PromptKind, const QString& text, PromptButtons buttons,
                     const QString&) override {
        said << text;
        if (buttons == PromptButtons::Ok)
            return PromptResult::Ok;
        asked << text;
        return discards && buttons == PromptButtons::YesNoCancel ? PromptResult::No
                                                                 : PromptResult::Yes;
    }
    int Exec(QDialog& dialog) override {
        if (next) // the one dialog a test opens to work in
            return std::exchange(next, nullptr)(dialog);
        shown << dialog.objectName();
        opened << QString::fromLatin1(dialog.metaObject()->className());
        if (FindByName<QWidget>(&dialog, u"rbPrint"_s)) {
            test::Click(&dialog, u"rbPrint"_s);
            return 1;
        }
        return script ? script(dialog) : int(QDialog::Accepted);
    }
    QStringList said;
    QStringList asked;  // the questions among what was said
    QStringList shown;  // the dialogs he went on from, by name
    QStringList opened; // the same, by class
    std::function<int(QDialog&)> next;
    std::function<int(QDialog&)> script;
    bool discards = false;

private:
    IPrompts* previous_;
};

enum class Command {
    Save,
    EnterThenSave,
    MenuSave,
    SaveAs,
    CloseSaving,
    CloseDiscarding,
    Print,
    Pdf,
    Summary,
    Value
};

inline const char* NameOf(Command c) {
    static const char* const names[] = {"Ctrl+S",   "Enter, Ctrl+S", "the menu's save", "save as",
                                        "Esc, Yes", "Esc, No",       "Ctrl+P",          "PDF",
                                        "summary",  "value"};
    return names[int(c)];
}

inline bool Saves(Command c) {
    return c == Command::Save || c == Command::EnterThenSave || c == Command::MenuSave ||
           c == Command::SaveAs || c == Command::CloseSaving;
}

struct Typing {
    const char* box = nullptr;
    const char* text = nullptr;
};

// Plain values only: the rows stand in arrays, which g++ 12 warns of, falsely, when they hold
// a vector.
struct Row {
    const char* form;             // the menu command that docks it
    Typing typed;                 // typed last; the command runs from this box
    Typing before = {};           // typed and left first, where it names a box
    int owner = -1;               // the first owner's kind chosen first (2: usufruct)
    bool savedFirst = false;      // saved once the boxes before are left
    const char* ticked = nullptr; // a check box ticked first
};

class CommandsFromTheBox : public DockedFormFixture {
protected:
    CommandsFromTheBox() { SetPrintOutput(&printer_); }
    ~CommandsFromTheBox() override { SetPrintOutput(nullptr); }

    struct Outcome {
        QByteArray record;
        QStringList shown; // what the command printed, wrote or showed
        QStringList said;
        bool modified = false;
        bool rowsChanged = false; // a row of the act's tables written or changed
        QWidget* focus = nullptr;
    };

    // The box given the keyboard as a click gives it, the text typed over what it holds.
    static QLineEdit* TypeInto(const Typing& t) {
        auto* box = Box<QLineEdit>(t.box);
        if (!box)
            return nullptr;
        ShowTabOf(box);
        box->setFocus(Qt::MouseFocusReason);
        Settle();
        EXPECT_EQ(QApplication::focusWidget(), box) << t.box;
        box->selectAll();
        test::TypeText(box, QString::fromUtf8(t.text));
        Settle();
        return box;
    }

    static void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
        Settle();
    }

    // Every record a form fills, as its save or print left it.
    static QByteArray Records() {
        return Core().CurFyaa.image.bytes() + Core().CurKapa.image.bytes() +
               Core().CurAaghs.image.bytes() + Core().CurFma.image.bytes() +
               Core().CurGonikes.image.bytes() + Core().CurKlir.image.bytes();
    }

    // Every row the act's sheets and declarations are saved in.
    static QList<QByteArray> SavedRows(OfficeTable& t) {
        QList<QByteArray> rows;
        EXPECT_TRUE(t.Open()) << t.LastError().toStdString();
        for (t.First(); !t.Eof(); t.Next())
            rows << t.FieldByName(u"EntypoDescr"_s).AsString().toUtf8() +
                        t.FieldByName(u"Details"_s).AsBytes();
        t.Close();
        return rows;
    }
    static QList<QByteArray> SavedRows() {
        QList<QByteArray> rows;
        for (OfficeTable* t : {&Files().tblFYAA, &Files().tblKapa, &Files().tblAAGHS,
                               &Files().tblFMA, &Files().tblGonikes, &Files().tblKlir})
            rows << SavedRows(*t);
        return rows;
    }

    // The saved transfer of that code docked again as the act's list reopens it, the docked
    // form closed unchanged first.
    TfiFMA* ReopenTransfer(int code) {
        if (Docked()) {
            Docked()->SetModified(false);
            Trigger("acClose");
            FreeDeferred();
        }
        OfficeTable& t = Files().tblFMA;
        EXPECT_TRUE(t.Open());
        EXPECT_TRUE(t.FindKey({code}));
        TfiFMA* form = ReopenFmaDeclaration(t);
        t.Close();
        FreeDeferred();
        Settle();
        return form;
    }

    Outcome Run(const Row& row, Command command, bool leftFirst) {
        Outcome out;
        const QPointer<WorkForm> form = Dock(row.form);
        if (!form)
            return out;
        FreeDeferred(); // the sheet closed before, its boxes with it
        Settle();
        GoesOn clerk;
        TypeInto({"edEntypoDescr", "ΔΟΚΙΜΗ"});
        if (row.owner >= 0) {
            auto* kind = Box<QComboBox>("cbKyriotita1");
            ShowTabOf(kind);
            kind->setCurrentIndex(row.owner);
            Q_EMIT kind->activated(row.owner);
            Settle();
        }
        if (row.ticked) {
            auto* check = Box<QCheckBox>(row.ticked);
            ShowTabOf(check);
            check->click();
            Settle();
        }
        if (row.before.box) {
            TypeInto(row.before);
            Press(Qt::Key_Tab);
        }
        if (row.savedFirst) {
            Press(Qt::Key_S, Qt::ControlModifier);
            EXPECT_FALSE(form->Modified()) << "saved first";
        }
        QLineEdit* box = TypeInto(row.typed);
        if (leftFirst)
            Press(Qt::Key_Tab);
        clerk.said.clear();
        clerk.discards = command == Command::CloseDiscarding;
        printer_.jobs.clear();
        const QList<QByteArray> rows = SavedRows();
        test::RecordingShell shell;
        switch (command) {
        case Command::EnterThenSave:
            Press(Qt::Key_Return);
            if (!leftFirst) {
                EXPECT_EQ(QApplication::focusWidget(), box) << "Enter on the tab's only box";
            }
            [[fallthrough]];
        case Command::Save:
            Press(Qt::Key_S, Qt::ControlModifier);
            break;
        case Command::MenuSave: // under the wait window
            Trigger("AcSave");
            break;
        case Command::SaveAs:
            Trigger("acSaveAs");
            break;
        case Command::CloseSaving:
        case Command::CloseDiscarding:
            Press(Qt::Key_Escape);
            break;
        case Command::Print:
            Press(Qt::Key_P, Qt::ControlModifier);
            break;
        case Command::Pdf:
            Trigger("acExportPDF");
            break;
        case Command::Summary:
            Trigger("acSumm");
            break;
        case Command::Value:
            Trigger("acDispAxia");
            if (FindByName<QWidget>(form, u"gbAxia"_s)->isVisible())
                out.shown << FindByName<QLabel>(form, u"lbAxia"_s)->text();
            break;
        }
        Settle();
        out.rowsChanged = SavedRows() != rows;
        for (const QUrl& written : shell.opened)
            out.shown << test::PdfPageTexts(written.toLocalFile());
        for (const PageJob& job : printer_.jobs) {
            for (const DrawnPage& page : job.pages) {
                for (const DrawnText& label : page.labels)
                    out.shown << page.name + u' ' + label.text;
            }
        }
        out.record = Records();
        out.said = clerk.said;
        out.focus = QApplication::focusWidget();
        if (!form) // closed
            return out;
        out.modified = form->Modified();
        form->SetModified(false);
        return out;
    }

    RecordingSink printer_;
};

} // namespace boxcommands
