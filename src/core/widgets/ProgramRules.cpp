/*
 * Installs the application-wide rules only once, since a static flag, set before the installers
 * run, makes later calls return at once.
 */
#include "ProgramRules.h"

#include "core/widgets/DropAnswer.h"
#include "core/widgets/FieldKeys.h"
#include "core/widgets/FocusMarks.h"
#include "platform/base/QtGreekTexts.h"

void InstallProgramRules() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QtGreekTexts::Install();
    InstallButtonEnter();
    InstallFocusMarks();
    InstallDropAnswers();
}
