#pragma once
// The two data files beside the program (progress and best times) share one
// layout: five CR LF lines in Windows-1256 - a banner, "<d>" stamp, two values
// and "<LOCK>" write time - with every value stored as an encoded field.

#include <QDateTime>
#include <QString>

namespace datafiles {

QString FileBanner();

// folder + "/SaveGame" + version + ".sav"
QString progressFilePath(const QString &folder, const QString &version);
// folder + "/SaveGameSpeed" + version + ".sav"
QString speedFilePath(const QString &folder, const QString &version);
// The two files of this program (program folder from the platform layer,
// version from the menu's version label).
QString progressFilePath();
QString speedFilePath();

// Whole file as text in the code page; empty when missing or unreadable.
// Never creates the file.
QString readWholeFile(const QString &path);

// The file's last-modified time as a day number since 30 Dec 1899 in local
// time, whole seconds, 15 significant digits: "40399.6542939815".
QString FileStamp(const QDateTime &modified);
// FileStamp of the file's actual modification time; empty when missing.
QString fileTimeStamp(const QString &path);

// Rewrites a data file whole with the two value lines given (tags without
// brackets, e.g. "t" and "l"), then sets its modification time to the stamp.
// The new content replaces the old in one rename, so a crash mid-save leaves
// the previous file. Returns false when nothing could be written.
bool writeDataFile(const QString &path, const QString &tag3, const QString &value3,
                   const QString &tag4, const QString &value4);

} // namespace datafiles

// DecodeField of the field between the two tags in the whole file; never
// fails: "Error decrypting string" for a missing file, tag or broken field.
QString ReadDataField(const QString &path, const QString &openTag, const QString &closeTag);

// True when the file's stamp matches its modification time (also when the
// file can be neither created nor read). On a mismatch the file is deleted
// and false is returned: the caller must end the program at once.
bool CheckFileStamp(const QString &path);

// The progress file: TimeLeft (seconds x 6) and LevelReached, as texts.
bool WriteProgressFile(const QString &timeLeft, const QString &levelReached);
bool ResetProgress(); // "3240" and "0"
