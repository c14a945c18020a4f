#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <functional>

#include "app/mainwindow/DockedFormFixture.h"
#include "common/PdfTools.h"
#include "platform/pages/PageJob.h"

// A clerk runs a command with the focus still in the box he typed in. What the command saves,
// prints or shows is what it would have been had he left the box first: the box's rule on
// leaving runs before the command reads the form, and the box keeps the keyboard. A rule that
// refuses what the box holds stops the command.

using namespace Qt::StringLiterals;

namespace {

// A clerk who goes on: every question answered Yes, the print settings sent to the printer,
// every other dialog accepted; what was said is kept.
class GoesOn : public IPrompts {
public:
    GoesOn() : previous_(&Prompts()) { SetPrompts(this); }
    ~GoesOn() override { SetPrompts(previous_); }
    PromptResult Ask(PromptKind, const QString& text, PromptButtons buttons,
                     const QString&) override {
        said << text;
        return buttons == PromptButtons::Ok ? PromptResult::Ok : PromptResult::Yes;
    }
    int Exec(QDialog& dialog) override {
        if (FindByName<QWidget>(&dialog, u"rbPrint"_s)) {
            test::Click(&dialog, u"rbPrint"_s);
            return 1;
        }
        return QDialog::Accepted;
    }
    QStringList said;

private:
    IPrompts* previous_;
};

enum class Command { Save, EnterThenSave, MenuSave, CloseSaving, Print, Pdf, Summary, Value };

const char* NameOf(Command c) {
    static const char* const names[] = {"Ctrl+S", "Enter, Ctrl+S", "the menu's save", "Esc, Yes",
                                        "Ctrl+P", "PDF",           "summary",         "value"};
    return names[int(c)];
}

struct Typing {
    const char* box;
    const char* text;
};

struct Row {
    const char* form;                // the menu command that docks it
    Typing typed;                    // typed last; the command runs from this box
    std::vector<Typing> before = {}; // typed and left first
    int owner = -1;                  // the first owner's kind chosen first (2: usufruct)
    bool refused = false;            // the box's rule refuses what it holds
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
        for (const Typing& t : row.before) {
            TypeInto(t);
            Press(Qt::Key_Tab);
        }
        QLineEdit* box = TypeInto(row.typed);
        if (leftFirst)
            Press(Qt::Key_Tab);
        clerk.said.clear();
        printer_.jobs.clear();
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
        case Command::CloseSaving:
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
            out.shown << FindByName<QLabel>(form, u"lbAxia"_s)->text();
            break;
        }
        Settle();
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
        if (!form) // closed
            return out;
        out.modified = form->Modified();
        out.focus = QApplication::focusWidget();
        form->SetModified(false);
        return out;
    }

    RecordingSink printer_;
};

TEST_F(CommandsFromTheBox, ACommandFromTheBoxActsOnWhatLeavingItWouldHaveShown) {
    const Row dwelling{"acFyaa1", {"ed107", "85"}, {{"ed107", "50"}}};
    const Row transfer{"acFMA", {"edAntikAxia1", "1000"}};
    const struct {
        Row row;
        std::vector<Command> commands;
    } cases[] = {
        // The floor ticks its column and sets the floor factor, also over a floor left before.
        {{"acFyaa1", {"edOrofos", "3"}, {{"edOrofos", "1"}}},
         {Command::Save, Command::EnterThenSave, Command::MenuSave, Command::CloseSaving}},
        {{"acFyaa1", {"edTotalSurf", "50"}, {{"ed107", "85"}}}, {Command::Save}},
        {{"acFyaa2", {"edOrofos", "2"}}, {Command::Save}},
        // The plot fraction's two rows follow each other, both ways.
        {{"acFyaa3", {"edTEp1", "3"}}, {Command::Save}},
        {{"acFyaa3", {"edTEp", "4"}}, {Command::Save}},
        // The usufructuary's birth date sets the age and its tenths.
        {{"acFyaa1", {"edEpikDate1", "15061950"}, {}, 2}, {Command::Save}},
        {{"acK1", {"edEpikDate1", "15061950"}, {}, 2}, {Command::Save}},
        // The mixed system's row totals, the earlier gifts' and the liabilities' totals.
        {transfer, {Command::Save, Command::Pdf}},
        {{"acDorees", {"edProg1_7", "100"}}, {Command::Save}},
        {{"acKlir", {"edProg1_7", "100"}}, {Command::Save}},
        {{"acKlir", {"edPath1_4", "100"}}, {Command::Save}},
        // A box whose rule only computes, a family at a time, through every command reading it.
        {dwelling, {Command::Save, Command::Print, Command::Pdf, Command::Summary, Command::Value}},
        {{"acAAGHS", {"ed201", "1000"}, {{"ed202", "10"}}}, {Command::Pdf, Command::Value}},
        {{"acK1", {"ed103", "120"}}, {Command::Pdf, Command::Value}},
    };
    for (const auto& c : cases) {
        for (const Command command : c.commands) {
            SCOPED_TRACE(std::string(c.row.form) + " " + c.row.typed.box + " «" + c.row.typed.text +
                         "», " + NameOf(command));
            const Outcome left = Run(c.row, command, true);
            const Outcome inBox = Run(c.row, command, false);
            EXPECT_EQ(inBox.record, left.record);
            EXPECT_EQ(inBox.shown, left.shown);
            EXPECT_EQ(inBox.said, left.said);
            EXPECT_EQ(inBox.modified, left.modified);
            if (command == Command::CloseSaving) {
                EXPECT_EQ(Docked(), nullptr) << "closed once saved";
                continue;
            }
            if (command == Command::Save || command == Command::EnterThenSave ||
                command == Command::MenuSave)
                EXPECT_FALSE(inBox.modified) << "saved";
            else
                EXPECT_FALSE(inBox.shown.isEmpty());
            ASSERT_TRUE(inBox.focus);
            EXPECT_EQ(inBox.focus->objectName(), QLatin1String(c.row.typed.box))
                << "the box keeps the keyboard";
        }
    }
}

// A rule that refuses what its box holds says why, and the command stops there: nothing is
// saved or printed, the box keeps the keyboard and the sheet its changes.
TEST_F(CommandsFromTheBox, ABoxThatRefusesWhatItHoldsStopsTheCommand) {
    const struct {
        Row row;
        Command command;
        const char* says;
    } cases[] = {
        {{"acFyaa1", {"edOrofos", "2-"}}, Command::Save, "ακέραιος"},
        {{"acFyaa1", {"edOrofos", "2-"}}, Command::Pdf, "ακέραιος"},
        {{"acFyaa2", {"edOrofos", "2-"}}, Command::Save, "ακέραιος"},
        {{"acFyaa1", {"ed107", "9999999999"}}, Command::Save, "δεν χωράει"},
        {{"acFyaa1", {"edEpikDate1", "31021950"}, {}, 2}, Command::Save, "δεν υπάρχει"},
        {{"acFMA", {"edAgPK1", "150"}}, Command::Save, "ποσοστά"},
        {{"acFMA", {"edAgPK1", "150"}}, Command::Pdf, "ποσοστά"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.row.form) + " " + c.row.typed.box + " «" + c.row.typed.text +
                     "», " + NameOf(c.command));
        const Outcome out = Run(c.row, c.command, false);
        ASSERT_FALSE(out.said.isEmpty());
        EXPECT_TRUE(out.said.last().contains(QString::fromUtf8(c.says)))
            << out.said.last().toStdString();
        EXPECT_TRUE(out.shown.isEmpty()) << "nothing written";
        EXPECT_TRUE(out.modified) << "the changes stay unsaved";
        ASSERT_TRUE(out.focus);
        EXPECT_EQ(out.focus->objectName(), QLatin1String(c.row.typed.box));
    }
}

} // namespace
