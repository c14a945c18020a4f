#pragma once

#include <QList>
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

// Runs body in a forked copy of the test process that has given up root's rights (as the user
// "nobody"; a copy of a process that never had them runs as it is): files and folders refuse it
// as their modes say. Gives what body returned, or nothing when the copy died.
std::optional<QString> RunAsUnprivilegedUser(const std::function<QString()>& body);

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
// Starts this binary in the mode once for each list of arguments, all at once, as copies of the
// program working side by side, and waits for them all: each copy's exit code, or -1 for a copy
// that crashed or had not ended after timeoutMs. Their warnings go to this binary's.
QList<int> RunCopiesAtOnce(const QString& name, const QList<QStringList>& args, int timeoutMs);

} // namespace test
