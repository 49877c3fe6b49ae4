#pragma once
// Things that stand where a data file should be but are no regular file, and
// a way to meet file permissions as a player does even when the tests run as
// the superuser.

#include <QString>

// Makes a "fifo", "socket", "device" (a character device that reads as
// empty), or "folder" at the path. False, with errorString set, when it
// could not be made.
bool makeNonRegularFile(const QString &path, const QString &kind, QString *errorString = nullptr);

// A character device for a link to point at: one made at `path` where this
// user may make devices (the superuser), which reads as empty or, when
// `endless`, as zeros for ever; elsewhere the system's own (/dev/null,
// /dev/zero), which a player's write cannot replace. The device's path, or
// an empty text with errorString set.
QString deviceToPointAt(const QString &path, bool endless, QString *errorString = nullptr);

// The kind of what stands at the path, without following a last symbolic
// link: "missing", "file", "folder", "fifo", "socket", "device", "link" or
// "other".
QString fileKind(const QString &path);

// While alive, the calling thread is held to file permission bits: a
// superuser's rights to read, write and search regardless of them are set
// aside, and given back at the end. Nothing to do for an ordinary user.
class PlayerPermissions {
public:
    PlayerPermissions();
    ~PlayerPermissions();
    PlayerPermissions(const PlayerPermissions &) = delete;
    PlayerPermissions &operator=(const PlayerPermissions &) = delete;
    // False when the rights could not be set aside.
    bool ok() const { return m_ok; }

private:
    bool m_ok = false;
    bool m_changed = false;
    unsigned m_saved[2] = {0, 0};
};
