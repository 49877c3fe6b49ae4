/*
 * Small file helpers for the tests: whole-file reads and writes, setting a modification time,
 * splicing raw bytes between a tag pair, and reading a field through the game's own data-file
 * decoding.
 */
#include "TestFiles.h"

#include "core/shell/DataFiles.h"

#include <QFile>

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(bytes) == bytes.size();
}

bool setModified(const QString &path, const QDateTime &when)
{
    QFile f(path);
    // The file is opened only because setFileTime works on an open file; a missing file fails the
    // open and gives false.
    return f.open(QIODevice::ReadOnly) && f.setFileTime(when, QFileDevice::FileModificationTime);
}

bool replaceTagText(const QString &path, const QByteArray &tag, const QByteArray &raw)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = f.readAll();
    f.close();
    const QByteArray open = "<" + tag + ">";
    const QByteArray close = "</" + tag + ">";
    const qsizetype from = bytes.indexOf(open);
    const qsizetype to = bytes.indexOf(close);
    // Only the first opening and the first closing tag count: a closing tag that starts before the
    // opening tag ends, as in "</a>x<a>", fails here.
    if (from < 0 || to < from + open.size())
        return false;
    bytes.replace(from + open.size(), to - from - open.size(), raw);
    return writeBytes(path, bytes);
}

QString storedField(const QString &path, const QString &tag)
{
    return datafiles::fieldValue(datafiles::readWholeFile(path), tag);
}
