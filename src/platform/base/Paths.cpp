#include "Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

QString& officeFolder() {
    static QString dir = QDir::currentPath();
    return dir;
}

// New folders of the tree always take these spellings: the office's folders, and below the
// top level their lower segments and the folders of an act.
QString FixedSpelling(const QString& segment, bool topLevel) {
    static const auto [top, below] = [] {
        std::pair<QStringList, QStringList> names{{}, {u"TABLES"_s, u"DOCS"_s, u"PRINTS"_s}};
        for (const QString& folder : OfficeFolders()) {
            QStringList parts = folder.split(u'\\');
            names.first << parts.takeFirst();
            names.second << parts;
        }
        return names;
    }();
    for (const QString& k : topLevel ? top : below) {
        if (k.compare(segment, Qt::CaseInsensitive) == 0)
            return k;
    }
    return segment;
}

QStringList Segments(const QString& systemName, bool* ok) {
    *ok = true;
    QString name = systemName;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (name.startsWith(QLatin1Char('/')) || (name.size() > 1 && name[1] == QLatin1Char(':'))) {
        *ok = false;
        return {};
    }
    QStringList out;
    for (const QString& s : name.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (s == QLatin1String("."))
            continue;
        if (s == QLatin1String("..")) {
            *ok = false;
            return {};
        }
        out << s;
    }
    return out;
}

QString MatchSegment(const QString& parent, const QString& segment, bool topLevel) {
    QDir dir(parent);
    if (dir.exists()) {
        const QStringList entries =
            dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        // An exact spelling wins over another case variant that may also exist.
        if (entries.contains(segment))
            return segment;
        for (const QString& e : entries) {
            if (e.compare(segment, Qt::CaseInsensitive) == 0)
                return e;
        }
    }
    return FixedSpelling(segment, topLevel);
}

QString Resolve(const QString& systemName, int createFolders) {
    bool ok = false;
    const QStringList segs = Segments(systemName, &ok);
    if (!ok)
        return {};
    QString path = officeFolder();
    for (int i = 0; i < segs.size(); ++i) {
        path = path + QLatin1Char('/') + MatchSegment(path, segs[i], i == 0);
        const bool isFolder = i < segs.size() - 1 || createFolders == 2;
        if (createFolders && isFolder && !QFileInfo(path).isDir()) {
            if (!QDir().mkpath(path))
                return {};
        }
    }
    return path;
}

} // namespace

const QStringList& OfficeFolders() {
    static const QStringList folders = {u"Tables"_s,   u"ClrData"_s,  u"DATA"_s,
                                        u"DBCnst11"_s, u"DBCnst16"_s, u"DBConst\\Maps"_s,
                                        u"PARAM"_s,    u"Temp"_s,     u"Upgrade"_s};
    return folders;
}

void SetOfficeFolder(const QString& dir) {
    officeFolder() = QDir(dir).absolutePath();
}

QString OfficeFolder() {
    return officeFolder();
}

QString OfficePath(const QString& systemName) {
    return Resolve(systemName, 0);
}

bool OfficeFileExists(const QString& systemName) {
    const QString p = OfficePath(systemName);
    return !p.isEmpty() && QFileInfo::exists(p);
}

QString OfficePathForWrite(const QString& systemName) {
    return Resolve(systemName, 1);
}

QString EnsureOfficeFolder(const QString& systemName) {
    return Resolve(systemName, 2);
}
