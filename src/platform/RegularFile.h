#pragma once
// Opening a file that came from outside the game (a path the player typed, or
// a data file beside the program that anyone may have replaced). Only a
// regular file is ever opened: a named pipe blocks open() until a writer
// comes, a device never ends and a folder cannot be read, so anything but a
// regular file counts as a file that does not load.

#include <QtGlobal>

class QFile;
class QString;

namespace platform {

// What the opened file itself says, read from the open handle rather than
// the path, so a file replaced in between cannot mix two files' answers.
struct RegularFileFacts {
    qint64 size = 0;
    qint64 modifiedSecs = 0; // whole seconds since the epoch, rounded down
};

// Opens the file named by `file` read-only when it is a regular file (a link
// is followed). Never blocks on a pipe or a device; false when the file is
// missing, unreadable or not a regular file. With `facts`, fills in the
// opened file's size and modification time.
bool openRegularFile(QFile &file, RegularFileFacts *facts = nullptr);

// The modification time, in whole seconds since the epoch rounded down, of
// the regular file at the path (a link is followed), looked up without
// opening it. False when no regular file stands there.
bool regularFileModifiedSecs(const QString &path, qint64 *secs);

#ifndef Q_OS_WIN
// What stands at a path, looked at without following a last link and
// without opening it, so without ever waiting on it: for a file that the
// game writes by its own rules (the settings file and its lock), where
// anything but its own kind of entry (a link, to whatever it points at, a
// pipe, a device, a socket) is not to be touched. `Nothing` too when the
// path cannot be looked at (a missing or unreadable folder on the way),
// where nothing can be opened through it either.
enum class PathKind { Nothing, RegularFile, Folder, Other };
PathKind pathKind(const QString &path);
#endif

// A write past the file-size limit fails with an error, as a full disk does,
// instead of ending the program with a signal. Part of the program set-up;
// nothing to do where the system has no such signal.
void passOverFileSizeLimit();

} // namespace platform
