#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <optional>

// What the update check reads from the maker's server, and the byte counters its windows show.

// The server's pages, below its configured address.
inline const QString kUpdateListPath = QStringLiteral("/versions/ILVARO0110/httpfilelist.php");
inline const QString kUpdateListQuery = QStringLiteral("cp=*.txt");
inline const QString kUpdateDownloadPath = QStringLiteral("/versions/ILVARO0110/httpdnld.php");

// The file list: the number of files, then each file's name and size in bytes, every item
// followed by "<br/>". Gives the sum of the sizes, or nothing when the list does not read (a
// count or a size that is not a whole number, items missing).
std::optional<qint64> ParseFileList(const QByteArray& reply);

// A download of up to 1000 bytes is the server's word that there is nothing newer; a longer
// one is the installer, used only when it is exactly as long as the file list announced.
enum class DownloadKind { NoUpdate, Installer, WrongSize };
DownloadKind ClassifyDownload(qint64 length, qint64 announced);

// The counters of the whole run; a second check goes on from the bytes already counted.
struct UpdateProgress {
    qint64 TotalBytes = 0;    // the sum of the sizes in the last file list
    qint64 ReceivedBytes = 0; // every finished transfer's bytes, never reset
    qint64 LastWorkCount = 0; // the bytes of the current transfer so far

    void Work(qint64 count) { LastWorkCount = count; }
    void WorkEnd() { ReceivedBytes += LastWorkCount; }

    // The status bar's two panels: "Παραλήφθησαν 1.234 Bytes", "από σύνολο 5.678 Bytes";
    // both empty once more has arrived than the total.
    QString ReceivedText() const;
    QString TotalText() const;
    // The gauge, 0 to 100; nothing while no total is known.
    std::optional<int> Percent() const;
};
