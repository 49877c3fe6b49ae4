#pragma once
// The two data files beside the program (progress and best times) share one
// layout: five CR LF lines in Windows-1256 - a banner, "<d>" stamp, two values
// and "<LOCK>" write time - with every value stored as an encoded field.

#include <QDateTime>
#include <QString>

#include <utility>

namespace datafiles {

QString FileBanner();

// folder + "/SaveGame" + version + ".sav"
QString progressFilePath(const QString &folder, const QString &version);
// folder + "/SaveGameSpeed" + version + ".sav"
QString speedFilePath(const QString &folder, const QString &version);

// The game writes under 1 KB; anything past this bound is not one of its
// files and is never read into memory.
constexpr qint64 kMaxDataFileBytes = 1024 * 1024;

// One opening of a data file: its text and its modification time, both from
// the same open file. Only a regular file of at most kMaxDataFileBytes that
// opens for reading is readable; a missing file, a folder, pipe, device or
// socket, a file that cannot be opened and an oversized one read alike.
struct DataFileContent {
    bool readable = false;
    QString text;            // the whole file in the code page
    qint64 modifiedSecs = 0; // whole seconds since the epoch, rounded down
};
DataFileContent readDataFile(const QString &path);

// Whole file as text in the code page; empty when it is not readable.
// Never creates the file.
QString readWholeFile(const QString &path);

// The file's last-modified time as a day number since 30 Dec 1899 in local
// time, whole seconds, 15 significant digits, written with the given decimal
// separator: "40399.6542939815", "40399,6542939815".
QString FileStamp(const QDateTime &modified, const QString &decimalPoint);
// The same with the user's decimal separator, as the code page holds it: a
// German or Persian system writes "40399,6542939815", as files written
// there always have.
QString FileStamp(const QDateTime &modified);
QString userDecimalPoint();
// DecodeField of the value between "<tag>" and "</tag>" in a file's text;
// "Error decrypting string" for a missing tag or a broken field.
QString fieldValue(const QString &text, const QString &tag);

// FileStamp of the file's actual modification time; empty when it is not
// readable.
QString fileTimeStamp(const QString &path);

// Whether a stored stamp fits the file's time as read now (a FileStamp with
// any decimal separator): the two day numbers are equal to the second, or
// they differ by a whole number of quarter hours, to the second, within 26
// hours either way - a change of the time zone or of daylight saving time
// between the write and the check, which shifts the local reading of an
// unchanged file by just such an amount. A stored stamp whose fraction
// follows a separator other than "." (written where the user's separator is
// a comma, by this game or by earlier versions) is read as its leading
// number, whole days, and passes when its day is the file's day, whatever
// separator the user has at the check.
bool stampMatches(const QString &stored, const QString &actual);

// Rewrites a data file whole with the two value lines given (tags without
// brackets, e.g. "t" and "l"), then sets its modification time to the stamp.
// The new content replaces the old in one rename, so a crash mid-save leaves
// the previous file; only where no file can be created beside it (a folder
// the player cannot write) is the file written in place: the new bytes over
// the old, the file cut to its new length only once all are written, and
// the old bytes and time put back when any write fails. The save lands only
// on a regular file or where nothing stands (after any symbolic links):
// never on a folder, pipe, device or socket. Returns false when nothing
// could be written.
bool writeDataFile(const QString &path, const QString &tag3, const QString &value3, const QString &tag4,
                   const QString &value4);

// From now on the file reads like one that cannot be read, until a save of
// this run rewrites it (CheckFileStamp, for a file it cannot delete).
void setAside(const QString &path);

} // namespace datafiles

// One of the data files, by its path: what both typed stores over them share.
class DataFileStore {
public:
    explicit DataFileStore(QString path) : m_path(std::move(path)) {}

    QString path() const { return m_path; }
    bool exists() const;
    // CheckFileStamp: false (and the file deleted) when it was changed
    // behind the game's back.
    bool checkStamp() const;

protected:
    // The whole file as text; empty when it is not readable.
    QString text() const;
    // DecodeField of one value line, from a fresh reading of the file.
    QString field(const QString &tag) const;
    // datafiles::writeDataFile with the two value lines.
    bool writeFields(const QString &tag3, const QString &value3, const QString &tag4,
                     const QString &value4) const;

private:
    QString m_path;
};

// True when the file's stamp matches its modification time (stampMatches),
// and when the file is not readable (missing, not a regular file, cannot be
// opened, oversized): such a file counts as none and is left alone. Text and
// time come from one opening of the file, so a save that replaces it
// meanwhile cannot make them disagree. On a mismatch the file is deleted and
// false is returned: the caller must end the program at once. A mismatched
// file that cannot be deleted (a folder the player cannot write) would end
// every start; it counts as no file instead: true is returned, a warning
// says so, and until a save of this run rewrites it, it reads like a file
// that cannot be read (every field "Error decrypting string").
bool CheckFileStamp(const QString &path);
