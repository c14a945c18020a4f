#pragma once

#include <QFile>
#include <QProcess>
#include <QString>

namespace test {

// A file another program holds open: a copy of a small program, running from path, which the
// system refuses to open for writing while it runs, even to root. What was at path is replaced;
// the program ends with the object.
class HeldFile {
public:
    explicit HeldFile(const QString& path) {
        QFile::remove(path);
        if (!QFile::copy(QStringLiteral("/bin/sleep"), path))
            return;
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        holder_.start(path, {QStringLiteral("30")});
        held_ = holder_.waitForStarted();
    }
    ~HeldFile() {
        holder_.kill();
        holder_.waitForFinished();
    }
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

    bool held() const { return held_; }

private:
    QProcess holder_;
    bool held_ = false;
};

} // namespace test
