#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class QLockFile;

// Where the program works: "--office DIR" on the command line, else the environment's
// OFFICE_DIR, else ~/NotaryOffice. The folder the program happens to be started in never
// counts. `officeEnv` is OFFICE_DIR's value (empty when unset); `error` gets a Greek message
// when "--office" has no folder after it.
QString ChooseOfficeFolder(const QStringList& arguments, const QString& officeEnv,
                           const QString& home, QString* error);

// Makes the office folder when it does not exist yet, private to the user (0700); an existing
// folder keeps its modes. False, with a Greek message naming it, when it cannot be made.
bool CreateOfficeFolder(const QString& folder, QString* error);

// True when a file can be created in the folder; the probe is removed again.
bool OfficeFolderWritable(const QString& folder);

// Copies every file of the reference data the program was built with (`seed`) that the office
// lacks; a file the office has is never replaced. A file is copied under a temporary name and
// renamed, so a cut copy never carries the real name. False, naming the file, on the first
// failure; what was copied before stays. Nothing is laid through a link inside office, which is
// to be the office folder of the run already (FileSafety.h).
bool LayMissingSeedFiles(const QString& seed, const QString& office, QString* error);

// The reference data of this build: the build's "seed" folder.
QString BuiltSeedFolder();

// One running copy per office folder. Take() holds the lock for the run; a run that crashed
// leaves no lock that stops the next one (the owner's process is checked). Busy() is true when
// another copy holds it.
class OfficeLock {
public:
    explicit OfficeLock(const QString& folder);
    ~OfficeLock();
    OfficeLock(const OfficeLock&) = delete;
    OfficeLock& operator=(const OfficeLock&) = delete;

    enum class Result { Taken, Busy, Failed };
    Result Take();

private:
    std::unique_ptr<QLockFile> lock_;
};

// What a second start on the same office says, on screen and on standard error.
QString AlreadyOpenMessage(const QString& folder);
