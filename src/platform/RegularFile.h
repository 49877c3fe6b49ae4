#pragma once
// Opening a file that came from outside the game (a path the player typed).
// Only a regular file is ever opened: a named pipe blocks open() until a
// writer comes, a device never ends and a folder cannot be read, so anything
// but a regular file counts as a file that does not load.

class QFile;

namespace platform {

// Opens the file named by `file` read-only when it is a regular file (a link
// is followed). Never blocks on a pipe or a device; false when the file is
// missing, unreadable or not a regular file.
bool openRegularFile(QFile &file);

} // namespace platform
