/*
 * Makes and recognises things that are not regular files where a data file should be, using POSIX
 * calls directly. It also sets aside a superuser thread's file-permission capabilities for the
 * life of a PlayerPermissions.
 */
#include "NonRegularFiles.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <linux/capability.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Reads errno for the message, so it must run before anything else can change errno; returning
// false lets callers write success || fail(...).
bool fail(QString *errorString, const QString &what)
{
    if (errorString)
        *errorString = what + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

} // namespace

bool makeNonRegularFile(const QString &path, const QString &kind, QString *errorString)
{
    const QByteArray name = QFile::encodeName(path);
    if (kind == QLatin1String("fifo"))
        return ::mkfifo(name.constData(), 0666) == 0 || fail(errorString, QStringLiteral("mkfifo"));
    if (kind == QLatin1String("device"))
        return ::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0
               || fail(errorString, QStringLiteral("mknod"));
    if (kind == QLatin1String("folder"))
        return QDir().mkpath(path) || fail(errorString, QStringLiteral("mkdir"));
    if (kind == QLatin1String("socket")) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // sun_path must also hold the terminating zero, which the zero-initialised address
        // supplies, so a name that fills it exactly is refused.
        if (size_t(name.size()) >= sizeof(address.sun_path)) {
            errno = ENAMETOOLONG;
            return fail(errorString, QStringLiteral("socket path"));
        }
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd < 0)
            return fail(errorString, QStringLiteral("socket"));
        const bool bound = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0;
        // close may overwrite errno, so bind's error is kept across it for fail.
        const int savedErrno = errno;
        ::close(fd); // the socket file stays behind
        errno = savedErrno;
        return bound || fail(errorString, QStringLiteral("bind"));
    }
    if (errorString)
        *errorString = QStringLiteral("unknown kind ") + kind;
    return false;
}

QString deviceToPointAt(const QString &path, bool endless, QString *errorString)
{
    const QByteArray name = QFile::encodeName(path);
    if (::mknod(name.constData(), S_IFCHR | 0666, makedev(1, endless ? 5 : 3)) == 0)
        return path;
    // Only a refused mknod falls back to the system device; any other error, such as a path that
    // already exists, is reported.
    if (errno != EPERM) {
        fail(errorString, QStringLiteral("mknod"));
        return QString();
    }
    const QString system = endless ? QStringLiteral("/dev/zero") : QStringLiteral("/dev/null");
    if (fileKind(system) != QLatin1String("device")) {
        if (errorString)
            *errorString = system + QStringLiteral(" is no device here");
        return QString();
    }
    return system;
}

QString fileKind(const QString &path)
{
    // lstat describes a link itself rather than its target, and any lstat failure counts as
    // missing.
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return QStringLiteral("missing");
    if (S_ISREG(st.st_mode))
        return QStringLiteral("file");
    if (S_ISDIR(st.st_mode))
        return QStringLiteral("folder");
    if (S_ISFIFO(st.st_mode))
        return QStringLiteral("fifo");
    if (S_ISSOCK(st.st_mode))
        return QStringLiteral("socket");
    // Character and block devices are both reported as "device".
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
        return QStringLiteral("device");
    if (S_ISLNK(st.st_mode))
        return QStringLiteral("link");
    return QStringLiteral("other");
}

namespace {

// Version 3 reads or writes two 32-bit words per set, hence the two-element array; pid 0 means the
// calling thread.
bool capabilities(__user_cap_data_struct data[2], bool set)
{
    __user_cap_header_struct header{};
    header.version = _LINUX_CAPABILITY_VERSION_3;
    header.pid = 0;
    return ::syscall(set ? SYS_capset : SYS_capget, &header, data) == 0;
}

} // namespace

PlayerPermissions::PlayerPermissions()
{
    // Without root the permission bits already apply, so there is nothing to set aside.
    if (::geteuid() != 0) {
        m_ok = true;
        return;
    }
    __user_cap_data_struct data[2] = {};
    if (!capabilities(data, false))
        return;
    m_saved[0] = data[0].effective;
    m_saved[1] = data[1].effective;
    // Only the effective set is narrowed; the permitted set keeps these rights, which lets the
    // destructor raise them again.
    for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
        data[CAP_TO_INDEX(cap)].effective &= ~CAP_TO_MASK(cap);
    // m_changed is set only when capset succeeds, so the destructor restores nothing it did not
    // change; a failed capget leaves m_ok false.
    m_changed = capabilities(data, true);
    m_ok = m_changed;
}

PlayerPermissions::~PlayerPermissions()
{
    if (!m_changed)
        return;
    // The current sets are read first, so the restore rewrites only the effective words and leaves
    // the other sets as they are now.
    __user_cap_data_struct data[2] = {};
    if (!capabilities(data, false))
        return;
    data[0].effective = m_saved[0];
    data[1].effective = m_saved[1];
    capabilities(data, true);
}
