#include "platform/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <windows.h>
#include <fcntl.h>
#include <io.h>

namespace platform {

namespace {

// Names that open a device in any folder, with or without an extension
// ("NUL", "con.txt", "COM1 .jpg"), and paths in the device and pipe
// namespaces ("\\.\PhysicalDrive0", "\\.\pipe\x"). They are refused before
// anything is opened: opening a device can wait on it.
bool namesADevice(const QString &path)
{
    const QString native = QDir::toNativeSeparators(path);
    if (native.startsWith(QLatin1String("\\\\.\\")))
        return true;
    if (native.startsWith(QLatin1String("\\\\?\\"))
        && !QRegularExpression(QStringLiteral("^\\\\\\\\\\?\\\\([A-Za-z]:\\\\|UNC\\\\)"))
                .match(native)
                .hasMatch())
        return true;
    static const QRegularExpression reserved(
        QStringLiteral("^(CON|PRN|AUX|NUL|CONIN\\$|CONOUT\\$|COM[0-9\\x{B9}\\x{B2}\\x{B3}]"
                       "|LPT[0-9\\x{B9}\\x{B2}\\x{B3}])\\s*(\\..*)?$"),
        QRegularExpression::CaseInsensitiveOption);
    const QString name = native.mid(native.lastIndexOf(QLatin1Char('\\')) + 1);
    return reserved.match(name).hasMatch();
}

// A file time (100 ns steps since 1601, UTC) in whole seconds since 1970,
// rounded down.
qint64 unixSeconds(const FILETIME &t)
{
    const qint64 ticks = (qint64(t.dwHighDateTime) << 32) | t.dwLowDateTime;
    constexpr qint64 k1970 = 116444736000000000LL;
    constexpr qint64 kPerSecond = 10000000LL;
    const qint64 since = ticks - k1970;
    return since >= 0 ? since / kPerSecond : -((-since + kPerSecond - 1) / kPerSecond);
}

} // namespace

bool openRegularFile(QFile &file, RegularFileFacts *facts)
{
    const QString path = file.fileName();
    if (path.isEmpty() || namesADevice(path))
        return false;
    const QString native = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    // Without FILE_FLAG_BACKUP_SEMANTICS a folder does not open at all.
    const HANDLE handle = ::CreateFileW(reinterpret_cast<const wchar_t *>(native.utf16()), GENERIC_READ,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    // What was opened is looked at again: only a file on a disk is a file.
    BY_HANDLE_FILE_INFORMATION info{};
    if (::GetFileType(handle) != FILE_TYPE_DISK || !::GetFileInformationByHandle(handle, &info)
        || (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        ::CloseHandle(handle);
        return false;
    }
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
    if (fd < 0) {
        ::CloseHandle(handle);
        return false;
    }
    // The descriptor owns the handle from here on.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::_close(fd);
        return false;
    }
    if (facts) {
        facts->size = (qint64(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
        facts->modifiedSecs = unixSeconds(info.ftLastWriteTime);
    }
    return true;
}

bool regularFileModifiedSecs(const QString &path, qint64 *secs)
{
    if (path.isEmpty() || namesADevice(path))
        return false;
    const QString native = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!::GetFileAttributesExW(reinterpret_cast<const wchar_t *>(native.utf16()), GetFileExInfoStandard,
                                &data)
        || (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return false;
    // A symbolic link's own time is not the file's: ask the file itself.
    if (data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        QFile file(path);
        RegularFileFacts facts;
        if (!openRegularFile(file, &facts))
            return false;
        *secs = facts.modifiedSecs;
        return true;
    }
    *secs = unixSeconds(data.ftLastWriteTime);
    return true;
}

void passOverFileSizeLimit()
{
    // Windows has no signal for a file grown past a limit: a failed write
    // already reports an error.
}

} // namespace platform
