#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <functional>

#include "app/startup/AppFixture.h"
#include "core/acts/Praxi.h"
#include "core/state/CoreState.h"
#include "platform/base/Paths.h"

using namespace Qt::StringLiterals;

namespace {

// A folder standing where the program writes or reads one of the act's files, met through the
// main window: the message says why in Greek, before any English word.
class FileReasonsInWindow : public test::MainWindowTest {
protected:
    FileReasonsInWindow() { OpenNewAct(u"ΠΩΛΗΣΗ ΟΙΚΟΠΕΔΟΥ"_s); }
};

TEST_F(FileReasonsInWindow, AFolderInAFilesPlaceIsNamedInGreek) {
    const struct {
        const char* name;
        QString file; // in the act's folder
        std::function<void()> act;
        QString reason;
    } cases[] = {
        {"a sheet's PDF", u"PRINTS\\FYAA1.Pdf"_s,
         [this] {
             Trigger("acFyaa1");
             Trigger("acExportPDF");
         },
         u"στη θέση του αρχείου υπάρχει φάκελος"_s},
        {"the summary's PDF", u"PRINTS\\Report_K.Pdf"_s,
         [this] {
             Trigger("acFyaa1");
             Trigger("acSumm");
         },
         u"στη θέση του αρχείου υπάρχει φάκελος"_s},
        {"the act's notes", u"TABLES\\Details.txt"_s, [this] { Click("mn1lb1"); },
         u"δεν είναι κανονικό αρχείο αλλά φάκελος"_s},
    };
    const QRegularExpression latinWord(u"[A-Za-z]{2,}"_s);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = OfficePathForWrite(ActFolder(Core().CurPraxi.IlvaroID()) + c.file);
        ASSERT_TRUE(QDir().mkpath(path));
        test::RecordingShell shell;
        const qsizetype before = prompts.texts().size();
        c.act();
        Settle();
        const QStringList said = prompts.texts().mid(before);
        ASSERT_EQ(said.size(), 1) << said.join(u'\n').toStdString();
        const QString shown = QDir::toNativeSeparators(path);
        EXPECT_TRUE(said[0].contains(shown)) << said[0].toStdString();
        const qsizetype at = said[0].indexOf(c.reason);
        ASSERT_GE(at, 0) << said[0].toStdString();
        // Only the file's path and name may be in Latin letters before the reason.
        EXPECT_FALSE(
            said[0].left(at).remove(shown).remove(QFileInfo(path).fileName()).contains(latinWord))
            << said[0].toStdString();
        EXPECT_TRUE(shell.opened.isEmpty());
        QDir(path).removeRecursively();
        if (Core().DockedSheet)
            Trigger("acClose");
    }
}

} // namespace
