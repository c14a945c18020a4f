#pragma once

#include <QString>
#include <QUrl>

// Opens a file or a web page with the desktop's own program; never through a command line.
class IShell {
public:
    virtual ~IShell() = default;
    virtual bool Open(const QUrl& url) = 0;
};

IShell& Shell();
// Replaces the service (tests); nullptr puts the real one back. The caller keeps ownership.
void SetShell(IShell* shell);

bool OpenFile(const QString& path);

class DesktopShell : public IShell {
public:
    bool Open(const QUrl& url) override;
};
