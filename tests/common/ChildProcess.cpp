/*
 * Runs test code in separate processes. RunInCopy forks the test process, lets a setup step
 * restrict the copy, and carries the text the body returns back over a pipe; the two public
 * wrappers differ only in that setup. Child modes are a name-keyed registry, filled by
 * RegisterChildMode from static initialisers and read by RunChildModeIfAsked, so every mode must
 * be registered before main() asks. RunCopiesAtOnce starts this same binary again, in parallel,
 * with the flag that ChildModeArguments builds.
 */
#include "ChildProcess.h"

#include <QCoreApplication>
#include <QMap>
#include <QProcess>
#include <csignal>
#include <grp.h>
#include <memory>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace test {

namespace {

// Runs body in a forked copy of the test process, set up first by setup; gives what body
// returned, or nothing when the copy died or setup failed.
std::optional<QString> RunInCopy(const std::function<bool()>& setup,
                                 const std::function<QString()>& body) {
    int fds[2];
    if (pipe(fds) != 0)
        return std::nullopt;
    const pid_t pid = fork();
    if (pid < 0)
        return std::nullopt;
    if (pid == 0) {
        close(fds[0]);
        // Exit code 3 marks a failed setup; the parent treats any non-zero code, or death by a
        // signal, as no result.
        if (!setup())
            _exit(3);
        const QByteArray out = body().toUtf8();
        qsizetype done = 0;
        // write may take fewer bytes than asked, so the loop keeps going from where the last call
        // stopped.
        while (done < out.size()) {
            const ssize_t n = write(fds[1], out.constData() + done, size_t(out.size() - done));
            if (n <= 0)
                break;
            done += n;
        }
        close(fds[1]);
        // No destructors, no test framework: the copy only reports.
        _exit(0);
    }
    // The parent closes its own write end first: while any write end stays open, read never sees
    // end of file.
    close(fds[1]);
    QByteArray out;
    char buffer[4096];
    ssize_t n;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0)
        out.append(buffer, n);
    close(fds[0]);
    int status = 0;
    // The copy is reaped only after the pipe is drained, so a copy whose output fills the pipe is
    // never left blocked on write while the parent waits.
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return QString::fromUtf8(out);
}

} // namespace

std::optional<QString> RunWithFileSizeLimit(long maxFileBytes,
                                            const std::function<QString()>& body) {
    return RunInCopy(
        [maxFileBytes] {
            signal(SIGXFSZ, SIG_IGN);
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            // Only the soft limit moves; asking for more than the hard limit makes setrlimit fail,
            // and the copy then exits with 3.
            limit.rlim_cur = rlim_t(maxFileBytes);
            return setrlimit(RLIMIT_FSIZE, &limit) == 0;
        },
        body);
}

std::optional<QString> RunAsUnprivilegedUser(const std::function<QString()>& body) {
    return RunInCopy(
        [] {
            if (geteuid() != 0)
                return true;
            constexpr uid_t kNobody = 65534;
            // The order matters: once setuid gives up root, setgroups and setgid would be refused.
            return setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0;
        },
        body);
}

} // namespace test

namespace test {

namespace {

QMap<QString, ChildMode>& Modes() {
    // A function-local static exists on first use, so registrations from other files' static
    // initialisers never meet an unbuilt map.
    static QMap<QString, ChildMode> modes;
    return modes;
}

const QString kChildFlag = QStringLiteral("--child=");

} // namespace

bool RegisterChildMode(const QString& name, ChildMode mode) {
    // A second registration under the same name replaces the first. It returns true so that the
    // call can initialise a static bool.
    Modes().insert(name, std::move(mode));
    return true;
}

std::optional<int> RunChildModeIfAsked(const QStringList& args) {
    // args[0] is the program itself, so the flag must be the first real argument.
    if (args.size() < 2 || !args[1].startsWith(kChildFlag))
        return std::nullopt;
    const ChildMode mode = Modes().value(args[1].mid(kChildFlag.size()));
    // For {prog, "--child=x", "a", "b"}, mode x runs with {"a", "b"}. An unknown name exits with
    // 2.
    return mode ? mode(args.mid(2)) : 2;
}

QStringList ChildModeArguments(const QString& name, const QStringList& args) {
    return QStringList{kChildFlag + name} + args;
}

QList<int> RunCopiesAtOnce(const QString& name, const QList<QStringList>& args, int timeoutMs) {
    std::vector<std::unique_ptr<QProcess>> copies;
    for (const QStringList& a : args) {
        auto p = std::make_unique<QProcess>();
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Every copy is started before any is waited on, so they run side by side.
        p->start(QCoreApplication::applicationFilePath(), ChildModeArguments(name, a));
        copies.push_back(std::move(p));
    }
    QList<int> codes;
    for (const auto& p : copies) {
        // Each copy gets its own full timeout, counted from when its wait begins.
        const bool ended = p->waitForFinished(timeoutMs) && p->exitStatus() == QProcess::NormalExit;
        if (!ended)
            p->kill();
        codes << (ended ? p->exitCode() : -1);
    }
    return codes;
}

} // namespace test
