#include "ProcessState.h"

#include <QLocale>
#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "core/online/OnlineServices.h"
#include "core/state/CoreState.h"
#include "core/widgets/CodePageGuard.h"
#include "core/workforms/MainHost.h"
#include "core/workforms/WorkForms.h"
#include "platform/base/Paths.h"
#include "platform/pages/PageJob.h"
#include "platform/pages/PrintDialog.h"
#include "platform/services/Clock.h"
#include "platform/services/Http.h"
#include "platform/services/Prompts.h"
#include "platform/services/Shell.h"
#include "refdata/state/RefDataState.h"
#include "refdata/store/DBFiles.h"

using namespace Qt::StringLiterals;

namespace test {

namespace {

// The state the run began with. Its prompts stand in for the real ones: a question no test
// scripted fails that test instead of waiting for a person.
struct Baseline {
    QString officeFolder = OfficeFolder();
    QLocale locale;
    ScriptedPrompts prompts;
};

Baseline& Start() {
    static Baseline start;
    return start;
}

// A service whose setter takes nullptr back to the default: true when it was replaced.
template <typename Service> bool PutBack(Service& (*get)(), void (*set)(Service*)) {
    Service* const before = &get();
    set(nullptr);
    return before != &get();
}

bool HasAnyWorkForm() {
    if (HasActOverview())
        return true;
    for (const WorkFormKind& kind : WorkFormKinds()) {
        if (HasWorkForm(kind.Action))
            return true;
    }
    return false;
}

class Listener : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override {
        const QStringList left = ResetProcessState();
        EXPECT_TRUE(left.isEmpty()) << "The test left behind: " << left.join(u", "_s).toStdString();
    }
};

} // namespace

// A new service, registry, host or owner object adds its line here, so that every test is
// watched for it.
QStringList ResetProcessState() {
    Baseline& start = Start();
    QStringList left;
    if (&Prompts() != &start.prompts)
        left << u"prompts"_s;
    SetPrompts(&start.prompts);
    if (PutBack(Shell, SetShell))
        left << u"shell"_s;
    if (PutBack(Http, SetHttp))
        left << u"HTTP"_s;
    if (PutBack(Clock, SetClock))
        left << u"clock"_s;
    if (PutBack(PrintOutput, SetPrintOutput))
        left << u"print output"_s;
    // The user's last choice, kept as the main window keeps it: put back without a complaint.
    ResetPrintDialog();
    if (SetGivenSelection(std::nullopt))
        left << u"selection given to the boxes"_s;
    if (PutBack(HelpVideos, SetHelpVideos))
        left << u"help videos"_s;
    if (PutBack(UpdateCheck, SetUpdateCheck))
        left << u"update check"_s;
    if (OfficeFolder() != start.officeFolder)
        left << u"office folder"_s;
    SetOfficeFolder(start.officeFolder);
    if (QLocale() != start.locale)
        left << u"default locale"_s;
    QLocale::setDefault(start.locale);
    if (HasAnyWorkForm())
        left << u"work-form registry"_s;
    ClearWorkFormRegistry();
    if (MainHost())
        left << u"main-window host"_s;
    SetMainHost(nullptr);
    if (!CoreIsReset())
        left << u"CoreState"_s;
    ResetCore();
    if (!RefDataIsReset())
        left << u"RefData"_s;
    ResetRefData();
    // Owned by whoever made it: named, never freed here.
    if (DBFilesExist())
        left << u"constant-data module"_s;
    return left;
}

void WatchProcessState() {
    Start();
    ::testing::UnitTest::GetInstance()->listeners().Append(new Listener);
}

} // namespace test
