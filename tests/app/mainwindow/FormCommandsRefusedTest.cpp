#include <QAction>
#include <QPushButton>
#include <QToolButton>

#include "app/mainwindow/CommandsFixture.h"
#include "core/widgets/BoxExit.h"
#include "core/widgets/KVEdits.h"
#include "declarations/assets/AssetTable.h"

// Beyond the frame's commands, whatever reads a form's boxes to write, print or hand a value on
// judges them first, as Ctrl+P does: the asset dialogs' «Καταχώριση» and the «Ναι» of their
// close question, the land sheet's print of its further buildings, ΦΥΑΑ 3's links to the
// particular Σ.Α.Ο. and Κ1, the inheritance's page previews. A box whose rule refused what it
// holds, left or not, stops them there: its refusal shows, the keyboard is in it, the window
// stays open, and nothing is written, printed or handed on.

using namespace Qt::StringLiterals;

namespace {

using namespace boxcommands;

enum class Command { Register, CloseYes, PrintBuildings, SaoLink, KLink, Preview1, Preview4 };

const char* NameOf(Command c) {
    static const char* const names[] = {"«Καταχώριση»",    "Esc, «Ναι»",  "btPrintKtismata",
                                        "the link Σ.Α.Ο.", "the link Κ1", "miPreview1",
                                        "miPreview4"};
    return names[int(c)];
}

bool AssetCommand(Command c) {
    return c == Command::Register || c == Command::CloseYes;
}

struct Case {
    const char* form;
    const char* box; // in the asset dialog for its commands
    const char* typed;
    Command command;
    bool left;        // Tab first, then the command from the box the focus went on to
    const char* says; // in the last message
};

class RefusedBoxesStopFormCommands : public CommandsFromTheBox {
protected:
    struct Outcome {
        QStringList said;
        QStringList opened; // the dialogs the command opened
        QString focus;
        bool open = false; // the window the box is in
        bool printed = false;
        qsizetype assets = 0; // the asset rows of the declaration
    };

    static qsizetype AssetRows(AssetKind kind, qint32 inCode) {
        std::vector<AssetRow> rows;
        QString error;
        EXPECT_TRUE(ReadAssets(kind, inCode, &rows, &error)) << error.toStdString();
        return qsizetype(rows.size());
    }

    // The text typed into the dialog's box, as a click gives it the keyboard.
    static QLineEdit* TypeInDialog(QDialog& d, const char* name, const char* text) {
        auto* box = FindByName<QLineEdit>(&d, QLatin1String(name));
        if (!box)
            return nullptr;
        box->setFocus(Qt::MouseFocusReason);
        Settle();
        box->selectAll();
        test::TypeText(box, QString::fromUtf8(text));
        Settle();
        return box;
    }

    // The saved declaration's asset dialog, the text typed into its box and the command given
    // from it; the dialog then goes without a word.
    Outcome InAssetDialog(const Case& c, GoesOn& clerk) {
        Outcome out;
        const AssetKind kind =
            qstrcmp(c.form, "acDorees") == 0 ? AssetKind::Gift : AssetKind::Inheritance;
        Press(Qt::Key_S, Qt::ControlModifier);
        const qint32 inCode =
            Box<TEditInt>(qstrcmp(c.form, "acDorees") == 0 ? "edGonikesCode" : "edKlironomiaCode")
                ->Value;
        EXPECT_GT(inCode, 0) << "saved first";
        clerk.script = [&](QDialog& d) {
            EXPECT_TRUE(test::ShowActive(&d));
            QLineEdit* box = TypeInDialog(d, c.box, c.typed);
            if (!box)
                return int(QDialog::Rejected);
            if (c.left)
                Press(Qt::Key_Tab);
            clerk.said.clear();
            if (c.command == Command::Register)
                QTest::mouseClick(FindByName<QPushButton>(&d, u"btSave"_s), Qt::LeftButton);
            else
                Press(Qt::Key_Escape);
            Settle();
            out.said = clerk.said;
            out.focus = QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                    : u"(none)"_s;
            out.open = d.isVisible() && d.result() != QDialog::Accepted;
            out.assets = AssetRows(kind, inCode);
            SilenceExitRules(&d);
            const int result = d.isVisible() ? int(QDialog::Rejected) : d.result();
            d.done(result);
            return result;
        };
        Box<QPushButton>("btInsertPerioysia")->click();
        Settle();
        clerk.script = nullptr;
        out.opened = clerk.opened.mid(1); // the asset dialog itself aside
        return out;
    }

    Outcome OnTheForm(const Case& c, GoesOn& clerk) {
        Outcome out;
        TypeInto({c.box, c.typed});
        if (c.left)
            Press(Qt::Key_Tab);
        clerk.said.clear();
        printer_.jobs.clear();
        switch (c.command) {
        case Command::PrintBuildings:
            QTest::mouseClick(Box<QPushButton>("btPrintKtismata"), Qt::LeftButton);
            break;
        case Command::SaoLink:
            QTest::mouseClick(Box<QToolButton>("lbSAO3"), Qt::LeftButton);
            break;
        case Command::KLink:
            QTest::mouseClick(Box<QToolButton>("lbK3"), Qt::LeftButton);
            break;
        case Command::Preview1:
        case Command::Preview4:
            Box<QAction>(c.command == Command::Preview1 ? "miPreview1" : "miPreview4")->trigger();
            break;
        default:
            break;
        }
        Settle();
        out.said = clerk.said;
        out.opened = clerk.opened;
        out.printed = !printer_.jobs.empty();
        out.focus =
            QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : u"(none)"_s;
        out.open = Docked() != nullptr;
        return out;
    }

    Outcome Run(const Case& c) {
        window->activateWindow(); // the asset dialog before had it
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        if (!Dock(c.form))
            return {};
        FreeDeferred();
        Settle();
        GoesOn clerk;
        TypeInto({"edEntypoDescr", "ΔΟΚΙΜΗ"});
        Outcome out = AssetCommand(c.command) ? InAssetDialog(c, clerk) : OnTheForm(c, clerk);
        if (Docked())
            Docked()->SetModified(false);
        return out;
    }
};

TEST_F(RefusedBoxesStopFormCommands, ARefusedBoxStopsTheCommandThere) {
    const char* const notANumber = "δεν είναι έγκυρος αριθμός";
    const char* const notKept = "δεν αποθηκεύεται ακριβώς";
    const char* const notOnPage = "δεν χωράει στη σελίδα 2";
    const Case cases[] = {
        {"acDorees", "edDilAxia", "2-0", Command::Register, true, notANumber},
        {"acDorees", "edDilAxia", "2-0", Command::Register, false, notANumber},
        {"acDorees", "edAntAxia", "2-0", Command::CloseYes, false, notANumber},
        {"acKlir", "edTotalAxia", "7-7", Command::CloseYes, false, notANumber},
        {"acKlir", "edTotalAxia", "7-7", Command::CloseYes, true, notANumber},
        {"acKlir", "edAgorAxia", "7-7", Command::Register, false, notANumber},
        // An amount the asset table would not give back to the cent as typed; the inheritance's
        // page 2, which holds less, says so first.
        {"acDorees", "edDilAxia", "123456789012345678", Command::Register, false, notKept},
        {"acKlir", "edTotalAxia", "1000000000000", Command::CloseYes, false, notOnPage},
        {"acKlir", "edAntAxia", "12345678901234,56", Command::CloseYes, true, notOnPage},
        // The forms' own commands.
        {"acAAGHS", "edK2302", "25-", Command::PrintBuildings, false, notANumber},
        {"acAAGHS", "edK2302", "25-", Command::PrintBuildings, true, notANumber},
        {"acFyaa3", "edEpifania", "5-0", Command::SaoLink, false, notANumber},
        {"acFyaa3", "edEpifania", "5-0", Command::SaoLink, true, notANumber},
        {"acFyaa3", "edEpifania", "5-0", Command::KLink, true, notANumber},
        {"acKlir", "edPath1_4", "1-2", Command::Preview1, false, notANumber},
        {"acKlir", "edPath1_4", "1-2", Command::Preview4, true, notANumber},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + c.box + " «" + c.typed + "», " +
                     (c.left ? "left, " : "") + NameOf(c.command));
        const Outcome out = Run(c);
        EXPECT_TRUE(!out.said.isEmpty() && out.said.last().contains(QString::fromUtf8(c.says)))
            << "the refusal shows: " << out.said.join(u'\n').toStdString();
        EXPECT_EQ(out.focus, QLatin1String(c.box)) << "the keyboard in the box";
        EXPECT_TRUE(out.open) << "the window stays open";
        EXPECT_EQ(out.opened, QStringList()) << "nothing handed on";
        EXPECT_FALSE(out.printed) << "nothing printed";
        EXPECT_EQ(out.assets, 0) << "no row written";
    }
}

} // namespace
