#include "Paths.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QStringList>
#include <utility>

#include "platform/base/FileSafety.h"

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

// A folder's entries by their case-folded names, kept while the folder stays unchanged.
struct Listing {
    QDateTime modified;
    QHash<QString, QString> byFolded;
};

QHash<QString, Listing>& Listings() {
    static QHash<QString, Listing> listings;
    return listings;
}

const Listing* ListingOf(const QString& folder) {
    const QFileInfo info(folder);
    if (!info.isDir())
        return nullptr;
    const QDateTime modified = info.lastModified();
    Listing& l = Listings()[folder];
    // A folder changed within the last two seconds may change again within the clock's
    // granularity without its time moving: such a listing is never trusted.
    if (l.modified.isValid() && l.modified == modified &&
        modified.msecsTo(QDateTime::currentDateTimeUtc()) > 2000)
        return &l;
    l.modified = modified;
    l.byFolded.clear();
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QString name = it.nextFileInfo().fileName();
        QString& known = l.byFolded[name.toCaseFolded()];
        // Of several case variants, the first by name, as a sorted listing gives it.
        if (known.isEmpty() || name < known)
            known = name;
    }
    return &l;
}

// The exact spelling when it exists; only otherwise is the folder listed.
QString MatchSegment(const QString& parent, const QString& segment, bool topLevel) {
    if (QFileInfo::exists(parent + QLatin1Char('/') + segment))
        return segment;
    if (const Listing* l = ListingOf(parent)) {
        const auto it = l->byFolded.constFind(segment.toCaseFolded());
        if (it != l->byFolded.constEnd())
            return *it;
    }
    return FixedSpelling(segment, topLevel);
}

QString Resolve(const QString& systemName, int createFolders) {
    bool ok = false;
    const QStringList segs = Segments(systemName, &ok);
    if (!ok)
        return {};
    // Spelled as it exists, the whole path is its own answer: one look at the disk.
    const QString spelled = officeFolder() + QLatin1Char('/') + segs.join(QLatin1Char('/'));
    const QFileInfo whole(spelled);
    if (!segs.isEmpty() && (createFolders == 2 ? whole.isDir() : whole.exists()))
        return spelled;
    QString path = officeFolder();
    for (int i = 0; i < segs.size(); ++i) {
        path = path + QLatin1Char('/') + MatchSegment(path, segs[i], i == 0);
        const bool isFolder = i < segs.size() - 1 || createFolders == 2;
        // Never a folder made through a link: the path is given all the same, and the write
        // into it is refused with the link named (FileSafety.h).
        if (createFolders && isFolder && !QFileInfo(path).isDir() &&
            OfficeWriteProblem(path).isEmpty()) {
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
    Listings().clear();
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

QString ShownOfficePath(const QString& systemName) {
    QString path = OfficePath(systemName);
    if (path.isEmpty())
        path = QDir(OfficeFolder())
                   .filePath(QString(systemName).replace(QLatin1Char('\\'), QLatin1Char('/')));
    return QDir::toNativeSeparators(QDir::cleanPath(path));
}

QString OfficePathForWrite(const QString& systemName) {
    return Resolve(systemName, 1);
}

QString EnsureOfficeFolder(const QString& systemName) {
    return Resolve(systemName, 2);
}
