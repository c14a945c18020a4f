#pragma once

#include <QStringList>

namespace test {

// Puts every run-long piece back as the run began: the replaceable services (prompts, shell,
// HTTP, clock, the online services), the office folder and the default locale, the work-form
// registry, the main-window host and the owner objects of core and reference data (with the
// record store's location sink). Returns the names of the pieces that were not as the run
// began; a constant-data module still alive is named too, but left to whoever made it.
QStringList ResetProcessState();

// Takes the state as it is now as the state every test must leave behind, installs the run's
// scripted prompts (no test ever blocks on a real dialog) and a listener that fails any test
// leaving a piece changed, then resets it so that the next test starts clean. Once, in main().
void WatchProcessState();

} // namespace test
