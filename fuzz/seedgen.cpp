// Writes the seed corpora of the fuzz targets from what the game itself
// writes: both data files as saved, the stored forms of their values, and
// the texts the readers turn into numbers.
//   fuzz_seedgen <corpus folder>
#include "core/shell/Codec.h"
#include "core/shell/DataFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Gives an empty array when the file cannot be opened, which the caller counts as a failed seed.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Each fuzz target gets its own subfolder under root, made on demand; the result is false if the
// folder cannot be made, the file cannot be opened, or fewer bytes are written than given.
bool put(const QString &root, const QString &target, const QString &name, const QByteArray &bytes)
{
    if (!QDir().mkpath(root + "/" + target))
        return false;
    QFile f(root + "/" + target + "/" + name);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seedgen <corpus folder>\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    QTemporaryDir tmp;
    if (!tmp.isValid())
        return 1;

    // speed picks the best-time file and its "b" tag, otherwise the progress file and its "l" tag;
    // v3 is saved under "t" and v4 under that second tag.
    struct File {
        const char *name;
        bool speed;
        const char *v3;
        QString v4;
    };
    const QString persian = QString::fromUtf8("بهترين زمان");
    // clang-format off
    const File files[] = {
        {"progress-initial", false, "3240", "0"},
        {"progress-level3", false, "1200", "3"},
        {"progress-level5", false, "6", "5"},
        {"speed-initial", true, "100", "0"},
        {"speed-after-runs", true, "37", "45"},
        {"speed-negative", true, "-5", persian},
    };
    // clang-format on
    bool ok = true;
    // Every case is written by the game's own writer for version "5" and read back, so each seed
    // holds exactly what the game saves.
    for (const File &f : files) {
        const QString path = f.speed ? datafiles::speedFilePath(tmp.path(), "5")
                                     : datafiles::progressFilePath(tmp.path(), "5");
        ok &= datafiles::writeDataFile(path, "t", f.v3, f.speed ? "b" : "l", f.v4);
        const QByteArray bytes = readAll(path);
        ok &= !bytes.isEmpty();
        ok &= put(root, "fuzz_datafile", f.name, bytes);
        // The explicit length of 9 keeps the zero bytes, which fuzz_tags splits on to get the
        // opening tag, the closing tag and then the text.
        const QByteArray tag = f.speed ? QByteArray("<b>\0</b>\0", 9) : QByteArray("<l>\0</l>\0", 9);
        ok &= put(root, "fuzz_tags", QString(f.name) + "-value", tag + bytes);
        ok &= put(root, "fuzz_tags", QString(f.name) + "-stamp", QByteArray("<d>\0</d>\0", 9) + bytes);
        QFile::remove(path);
    }

    const QString values[] = {"0",       "3240",  "100",
                              "45",      "abc",   "40399.6542939815",
                              "63 sec.", persian, "5  --  63 sec.  --  player1"};
    int n = 0;
    for (const QString &v : values) {
        // EncodeField yields digits only (fuzz_decode checks this), so toLatin1 keeps every
        // character.
        ok &= put(root, "fuzz_decode", QString("field-%1").arg(n), EncodeField(v).toLatin1());
        ok &= put(root, "fuzz_decode", QString("pass-%1").arg(n), EncryptString(v, true).toLatin1());
        ++n;
    }
    ok &= put(root, "fuzz_decode", "code-over-255", "3256");
    ok &= put(root, "fuzz_decode", "error-text", codec::kDecryptError.toLatin1());

    const char *numbers[] = {"40399.6542939815",        "40399",     " 1 2", "-5", "63 sec.", "3240",
                             "Error decrypting string", "\t-\n3.5x", "2.5"};
    n = 0;
    // Covers spaces inside numbers, signs, text after the number, and the error text.
    for (const char *t : numbers)
        ok &= put(root, "fuzz_leadingnumber", QString("number-%1").arg(n++), QByteArray(t));

    // ok is combined with &=, so a failed seed does not stop the rest, but the exit code still
    // reports it.
    return ok ? 0 : 1;
}
