#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>

#include "app/mainwindow/CommandsFixture.h"
#include "core/widgets/KVEdits.h"

// The transfer's property description keeps 3000 places, its lines joined by one blank. A longer
// one, however it came in, is never cut on a save: the save, the print and the PDF stop at it.

using namespace Qt::StringLiterals;

namespace {

using namespace boxcommands;

class TransferDescription : public CommandsFromTheBox {
protected:
    // A new transfer whose description has the keyboard, text pasted into it with Ctrl+V.
    QPlainTextEdit* PastedIntoNew(const QString& text) {
        if (!Dock("acFMA"))
            return nullptr;
        FreeDeferred();
        Settle();
        Box<QLineEdit>("edEntypoDescr")->setText(u"ΠΕΡΙΓΡΑΦΗ"_s);
        auto* memo = Box<QPlainTextEdit>("mmDetails");
        ShowTabOf(memo);
        memo->setFocus(Qt::MouseFocusReason);
        Settle();
        QGuiApplication::clipboard()->setText(text);
        Press(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(memo->toPlainText(), text);
        return memo;
    }
};

TEST_F(TransferDescription, ALongerDescriptionStopsTheSavePrintAndPdf) {
    QPlainTextEdit* memo = PastedIntoNew(QString(3100, u'Ω'));
    ASSERT_NE(memo, nullptr);
    GoesOn clerk;
    test::RecordingShell shell;
    const QList<QByteArray> rows = SavedRows();
    for (const char* command : {"Ctrl+S", "PDF", "Ctrl+P"}) {
        SCOPED_TRACE(command);
        clerk.said.clear();
        if (qstrcmp(command, "PDF") == 0)
            Trigger("acExportPDF");
        else
            Press(command[5] == 'S' ? Qt::Key_S : Qt::Key_P, Qt::ControlModifier);
        EXPECT_EQ(clerk.said,
                  QStringList(u"Το πεδίο «Περιγραφή Ακινήτου» έχει 3100 χαρακτήρες, όπως "
                              u"αποθηκεύεται (κάθε αλλαγή γραμμής μετρά ως ένα κενό), ενώ κρατά "
                              u"έως 3000. Διορθώστε το: ως τότε η δήλωση δεν αποθηκεύεται ούτε "
                              u"τυπώνεται."_s));
        EXPECT_EQ(QApplication::focusWidget(), memo);
    }
    EXPECT_EQ(SavedRows(), rows) << "nothing saved";
    EXPECT_TRUE(printer_.jobs.empty()) << "nothing printed";
    EXPECT_TRUE(shell.opened.isEmpty()) << "no PDF";
    EXPECT_EQ(memo->toPlainText().size(), 3100) << "nothing cut";
}

// 3000 places as the record joins them: the line break is saved as a blank, as always.
TEST_F(TransferDescription, ADescriptionOfThreeThousandPlacesAsJoinedIsSavedWhole) {
    const QString letters(2998, u'Ω');
    ASSERT_NE(PastedIntoNew(letters + u"\nΑ"_s), nullptr);
    GoesOn clerk;
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(clerk.said, QStringList());
    const int code = Box<TEditInt>("edFMACode")->Value;
    ASSERT_GT(code, 0);
    ASSERT_NE(ReopenTransfer(code), nullptr);
    EXPECT_EQ(Box<QPlainTextEdit>("mmDetails")->toPlainText(), letters + u" Α"_s);
}

} // namespace
