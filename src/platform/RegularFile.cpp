#include "platform/RegularFile.h"

// The Windows build has its own (RegularFileWin.cpp).
#ifndef Q_OS_WIN

#include <QFile>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

bool openRegularFile(QFile &file, RegularFileFacts *facts)
{
    const QString path = file.fileName();
    if (path.isEmpty())
        return false;
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    // Look before opening, so that no device is ever opened...
    if (::stat(native.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    // ...and look again at what was opened, since the path may have been
    // replaced in between. O_NONBLOCK keeps a pipe from blocking the open.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags != -1)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    if (facts) {
        facts->size = qint64(st.st_size);
        facts->modifiedSecs = qint64(st.st_mtime);
    }
    return true;
}

bool regularFileModifiedSecs(const QString &path, qint64 *secs)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    *secs = qint64(st.st_mtime);
    return true;
}

PathKind pathKind(const QString &path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return PathKind::Nothing;
    if (S_ISREG(st.st_mode))
        return PathKind::RegularFile;
    if (S_ISDIR(st.st_mode))
        return PathKind::Folder;
    return PathKind::Other;
}

void passOverFileSizeLimit() { std::signal(SIGXFSZ, SIG_IGN); }

} // namespace platform

#endif // !Q_OS_WIN
