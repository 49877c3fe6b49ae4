// Saves the progress file over and over in the folder given, with TimeLeft
// counting up from the start value given, and prints each value on its own
// line once its save has returned. The kill test stops it at random moments.
#include "platform/Platform.h"
#include "shell/DataFiles.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: savekiller <folder> <first value>\n");
        return 2;
    }
    platform::Services s;
    s.programFolder = QString::fromLocal8Bit(argv[1]);
    platform::install(s);

    for (long long value = std::atoll(argv[2]);; ++value) {
        if (!WriteProgressFile(QString::number(value), QStringLiteral("2")))
            return 1;
        std::printf("%lld\n", value);
        std::fflush(stdout);
    }
}
