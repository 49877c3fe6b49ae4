#pragma once
// Reading, writing and touching files the way the tests set up and inspect
// the game's data files.

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The whole file, or nothing when it cannot be read.
QByteArray fileBytes(const QString &path);

// Replaces the file's contents; true only when every byte was written.
bool writeBytes(const QString &path, const QByteArray &bytes);

// Sets the file's modification time (the data files' stamp follows it).
bool setModified(const QString &path, const QDateTime &when);

// Puts raw bytes in place of what the file stores between <tag> and </tag>.
// False when the file cannot be read or written or holds no such pair.
bool replaceTagText(const QString &path, const QByteArray &tag, const QByteArray &raw);

// The decoded value between <tag> and </tag> of a data file, as the game
// reads it: "Error decrypting string" for a missing file, tag or broken field.
QString storedField(const QString &path, const QString &tag);
