// Saves the progress file in the folder given, for the tests in tst_faults.
//   savekiller <folder> <first value>
//     saves over and over, with TimeLeft counting up from the value given,
//     and prints each value on its own line once its save has returned; the
//     tests stop it at random moments, or check the file while it saves.
//   savekiller <folder> --past-size-limit
//     passes over the file-size limit as the game does at its start, then
//     saves once with no room left under that limit and prints "saved" or
//     "not saved".
#include "platform/Platform.h"
#include "platform/RegularFile.h"
#include "core/shell/DataFiles.h"
#include "core/shell/Stores.h"

#include <QApplication>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/resource.h>

namespace {

int saveOncePastSizeLimit(int argc, char *argv[])
{
    // Whatever this process inherited, the set-up alone decides.
    std::signal(SIGXFSZ, SIG_DFL);
    QApplication app(argc, argv);
    platform::passOverFileSizeLimit();
    platform::Services s;
    s.programFolder = QString::fromLocal8Bit(argv[1]);
    platform::install(s);

    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 0;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        return 2;
    const bool saved = gameProgress().writeStored(QStringLiteral("600"), QStringLiteral("4"));
    std::printf("%s\n", saved ? "saved" : "not saved");
    std::fflush(stdout);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: savekiller <folder> <first value> | --past-size-limit\n");
        return 2;
    }
    if (std::strcmp(argv[2], "--past-size-limit") == 0)
        return saveOncePastSizeLimit(argc, argv);

    QCoreApplication app(argc, argv);
    platform::Services s;
    s.programFolder = QString::fromLocal8Bit(argv[1]);
    platform::install(s);

    for (long long value = std::atoll(argv[2]);; ++value) {
        if (!gameProgress().writeStored(QString::number(value), QStringLiteral("2")))
            return 1;
        std::printf("%lld\n", value);
        std::fflush(stdout);
    }
}
