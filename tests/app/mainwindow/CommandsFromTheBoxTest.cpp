#include "app/mainwindow/CommandsFixture.h"
#include "core/records/FyaaLayout.h"

// A clerk runs a command with the focus still in the box he typed in. What the command saves,
// prints or shows is what it would have been had he left the box first: the box's rule on
// leaving runs before the command reads the form, and the box keeps the keyboard. A box whose
// rule refused what it holds, left or not, stops every command; a form discarded says nothing.

using namespace Qt::StringLiterals;

namespace {

using namespace boxcommands;

TEST_F(CommandsFromTheBox, ACommandFromTheBoxActsOnWhatLeavingItWouldHaveShown) {
    const Row dwelling{"acFyaa1", {"ed107", "85"}, {"ed107", "50"}};
    const Row transfer{"acFMA", {"edAntikAxia1", "1000"}};
    const struct {
        Row row;
        std::vector<Command> commands;
    } cases[] = {
        // The floor ticks its column and sets the floor factor, also over a floor left before,
        // and in a copy saved over a sheet saved with the floor before.
        {{"acFyaa1", {"edOrofos", "3"}, {"edOrofos", "1"}},
         {Command::Save, Command::EnterThenSave, Command::MenuSave, Command::CloseSaving}},
        {{"acFyaa1", {"edOrofos", "3"}, {"edOrofos", "1"}, -1, true}, {Command::SaveAs}},
        {{"acFyaa1", {"edTotalSurf", "50"}, {"ed107", "85"}}, {Command::Save}},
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
        {{"acAAGHS", {"ed201", "1000"}, {"ed202", "10"}}, {Command::Pdf, Command::Value}},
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
            if (command == Command::SaveAs) {
                // The copy after the sheet it was made from, each with its own floor ticked.
                const QList<QByteArray> rows = SavedRows(Files().tblFYAA);
                ASSERT_GE(rows.size(), 2);
                const auto floors = [](const QByteArray& row) {
                    RecordImage image(FyaaLayout::Size);
                    EXPECT_TRUE(image.Assign(row.right(FyaaLayout::Size)));
                    return std::pair{image.Get(BoolField{2874}), image.Get(BoolField{2876})};
                };
                EXPECT_EQ(floors(rows.last()), std::pair(false, true)) << "the copy: floor 3";
                EXPECT_EQ(floors(rows[rows.size() - 2]), std::pair(true, false)) << "floor 1";
            }
            if (Saves(command))
                EXPECT_FALSE(inBox.modified) << "saved";
            else
                EXPECT_FALSE(inBox.shown.isEmpty());
            ASSERT_TRUE(inBox.focus);
            EXPECT_EQ(inBox.focus->objectName(), QLatin1String(c.row.typed.box))
                << "the box keeps the keyboard";
        }
    }
}

// Enter, Down or Up on a tab's only box keep the keyboard in it, and run its rule as leaving
// it would: «3» over the first floor ticks the third floor's column, and no other.
TEST_F(CommandsFromTheBox, AMoveKeyOnATabsOnlyBoxRunsItsRule) {
    for (const int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Down, Qt::Key_Up}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        ASSERT_NE(Dock("acFyaa1"), nullptr);
        FreeDeferred();
        Settle();
        GoesOn clerk;
        TypeInto({"edOrofos", "1"});
        Press(Qt::Key_Tab);
        ASSERT_TRUE(Box<QCheckBox>("cbA")->isChecked());
        QLineEdit* box = TypeInto({"edOrofos", "3"});
        Press(key);
        EXPECT_EQ(QApplication::focusWidget(), box);
        for (const char* floor :
             {"cbYpogeio", "cbIsogeio", "cbA", "cbB", "cbC", "cbD", "cbE", "cbST"})
            EXPECT_EQ(Box<QCheckBox>(floor)->isChecked(), qstrcmp(floor, "cbC") == 0) // «Γ΄ Ορ.»
                << floor;
        EXPECT_TRUE(clerk.said.isEmpty()) << clerk.said.join(u'\n').toStdString();
    }
}

// A rule that refuses what its box holds says why, and the box stays refused however the clerk
// left it, until its text changes: every command judges it again and stops there, saying why
// again; nothing is saved or printed, the box has the keyboard, its tab brought forward, and
// the sheet keeps its changes. Each row is judged on its own.
TEST_F(CommandsFromTheBox, ABoxThatRefusesWhatItHoldsStopsTheCommand) {
    const Row floor1{"acFyaa1", {"edOrofos", "2-"}};
    const Row date1{"acFyaa1", {"edEpikDate1", "31021950"}, {}, 2};
    const Row share{"acFMA", {"edAgPK1", "150"}};
    const struct {
        Row row;
        Command command;
        bool leftFirst; // Tab, then the command from the box the focus went on to
        const char* says;
    } cases[] = {
        {floor1, Command::Save, false, "ακέραιος"},
        {floor1, Command::Save, true, "ακέραιος"},
        {floor1, Command::SaveAs, true, "ακέραιος"},
        {floor1, Command::CloseSaving, true, "ακέραιος"},
        {floor1, Command::Pdf, false, "ακέραιος"},
        {floor1, Command::Value, true, "ακέραιος"},
        {{"acFyaa2", {"edOrofos", "2-"}}, Command::Save, false, "ακέραιος"},
        {{"acFyaa2", {"edOrofos", "2-"}}, Command::Print, true, "ακέραιος"},
        // A number box holding no number, or one too long for its field.
        {{"acFyaa1", {"ed107", "9999999999"}}, Command::Save, false, "δεν χωράει"},
        {{"acFyaa1", {"ed107", "9999999999"}}, Command::Save, true, "δεν χωράει"},
        {{"acFyaa1", {"ed107", "1-2"}}, Command::MenuSave, true, "έγκυρος αριθμός"},
        {{"acK1", {"ed103", "1-2"}}, Command::Print, true, "έγκυρος αριθμός"},
        // A date that does not exist, under commands that check no dates themselves.
        {date1, Command::Pdf, false, "δεν υπάρχει"},
        {date1, Command::Summary, true, "δεν υπάρχει"},
        {{"acK1", {"edEpikDate1", "31021950"}, {}, 2}, Command::Value, true, "δεν υπάρχει"},
        // A share, and a declaration's whole number holding text.
        {share, Command::Save, false, "ποσοστά"},
        {share, Command::Pdf, false, "ποσοστά"},
        {share, Command::Save, true, "ποσοστά"},
        {{"acFMA", {"edTekna", "1-2"}, {}, -1, false, "cbApalFirst"},
         Command::Value,
         true,
         "έγκυρος αριθμός"},
        {{"acFMA", {"edAntikAxia1", "1-2"}}, Command::Summary, true, "έγκυρος αριθμός"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.row.form) + " " + c.row.typed.box + " «" + c.row.typed.text +
                     "», " + (c.leftFirst ? "left, " : "") + NameOf(c.command));
        const Outcome out = Run(c.row, c.command, c.leftFirst);
        EXPECT_FALSE(out.said.isEmpty());
        if (!out.said.isEmpty()) {
            EXPECT_TRUE(out.said.last().contains(QString::fromUtf8(c.says)))
                << out.said.last().toStdString();
        }
        EXPECT_TRUE(out.shown.isEmpty()) << "nothing written or shown";
        EXPECT_FALSE(out.rowsChanged) << "no row saved";
        EXPECT_TRUE(out.modified) << "the changes stay unsaved";
        EXPECT_NE(Docked(), nullptr) << "still open";
        EXPECT_EQ(out.focus ? out.focus->objectName().toStdString() : "(none)",
                  std::string(c.row.typed.box));
    }
}

// A form closed with «Όχι» to the save question runs no rule of the box it is left in and says
// nothing more, whatever the box held; the keyboard goes to «Επισκόπηση».
TEST_F(CommandsFromTheBox, ADiscardedFormSaysNothingMore) {
    const Row cases[] = {
        {"acFyaa1", {"edOrofos", "2-"}},
        {"acFMA", {"edAgPK1", "150"}},
        {"acK1", {"edEpikDate1", "31021950"}, {}, 2},
        {"acFMA", {"edAntikAxia1", "9999999999,99"}},
    };
    for (const Row& row : cases) {
        SCOPED_TRACE(std::string(row.form) + " " + row.typed.box + " «" + row.typed.text + "»");
        const Outcome out = Run(row, Command::CloseDiscarding, false);
        EXPECT_EQ(Docked(), nullptr) << "closed";
        EXPECT_EQ(out.said.size(), 1) << out.said.join(u'\n').toStdString();
        EXPECT_FALSE(out.rowsChanged);
        EXPECT_EQ(out.focus ? out.focus->objectName().toStdString() : "(none)", "mn1im11");
        FreeDeferred();
    }
}

} // namespace
