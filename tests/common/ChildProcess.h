#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace test {

// Runs body in a forked copy of the test process whose files may grow to at most maxFileBytes
// (RLIMIT_FSIZE, with SIGXFSZ ignored so that a write past it fails instead of killing the
// copy): a full disk without root. Gives what body returned, or nothing when the copy died.
std::optional<QString> RunWithFileSizeLimit(long maxFileBytes,
                                            const std::function<QString()>& body);

} // namespace test

namespace test {

// A test binary can run as a helper process of its own tests: started with
// "--child=<name> <arguments>…" it runs the mode registered under that name instead of its
// tests and exits with the mode's code.
using ChildMode = std::function<int(const QStringList& args)>;
// For a static initialiser in a test file: static const bool r = RegisterChildMode("x", f);
bool RegisterChildMode(const QString& name, ChildMode mode);
// Called by main(): the mode's exit code, or nothing when the binary runs its tests.
std::optional<int> RunChildModeIfAsked(const QStringList& args);
// The arguments that start this binary in a mode.
QStringList ChildModeArguments(const QString& name, const QStringList& args);

} // namespace test
