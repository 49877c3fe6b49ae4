// Saves the progress file in the folder given, for the tests in tst_faults.
//   savekiller <folder> <first value>
//     saves over and over, with TimeLeft counting up from the value given,
//     and prints each value on its own line once its save has returned; the
//     tests stop it at random moments, or check the file while it saves.
//   savekiller <folder> --past-size-limit
//     sets the program up as the game does, then saves once with no room
//     left under the file-size limit and prints "saved" or "not saved".
//   savekiller <folder> --save
//     sets the program up as the game does and saves once (level 4) within
//     whatever limits it was started under: prints "saved" or "not saved".
//   savekiller <folder> --start | --speed
//     starts the game on that folder as the program does and prints "menu",
//     the level reached and the seconds left once the menu shows; --speed
//     then loads the speed start screen and prints "speed screen". A start
//     that ends the program prints nothing more.
#include "core/shell/DataFiles.h"
#include "core/shell/GameConstants.h"
#include "core/shell/Stores.h"
#include "platform/Platform.h"
#include "platform/RegularFile.h"
#include "ui/GameContext.h"
#include "windows/shell/FrmMain.h"
#include "windows/shell/GameSetup.h"
#include "windows/speed/FrmStartSpeed.h"

#include <QApplication>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/resource.h>

namespace {

// Saves once (level 4) as the game does; with pastLimit, with no room left
// under the file-size limit.
int saveOnce(int argc, char *argv[], bool pastLimit)
{
    // Whatever this process inherited, the set-up alone decides.
    if (pastLimit)
        std::signal(SIGXFSZ, SIG_DFL);
    QCoreApplication app(argc, argv);
    platform::passOverFileSizeLimit();
    Progress progress(QString::fromLocal8Bit(argv[1]), game::version());
    if (pastLimit) {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 0;
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 2;
    }
    const bool saved = progress.writeStored(QStringLiteral("600"), QStringLiteral("4"));
    std::printf("%s\n", saved ? "saved" : "not saved");
    std::fflush(stdout);
    return 0;
}

int startGame(int argc, char *argv[], bool speedScreen)
{
    QApplication app(argc, argv);
    // As the program sets itself up, with the real desktop services.
    const auto services = initialiseGame();
    platform::services().programFolder = QString::fromLocal8Bit(argv[1]);
    FrmMain menu;
    if (!menu.start())
        return 0;
    const Progress progress = menu.context().progress();
    std::printf("menu level %d seconds %d\n", progress.levelReachedRounded(), progress.secondsLeft());
    std::fflush(stdout);
    if (speedScreen) {
        FrmStartSpeed screen(menu.context(), &menu);
        if (!screen.load())
            return 0;
        std::printf("speed screen\n");
        std::fflush(stdout);
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(
            stderr,
            "usage: savekiller <folder> <first value> | --past-size-limit | --save | --start | --speed\n");
        return 2;
    }
    if (std::strcmp(argv[2], "--past-size-limit") == 0 || std::strcmp(argv[2], "--save") == 0)
        return saveOnce(argc, argv, std::strcmp(argv[2], "--past-size-limit") == 0);
    if (std::strcmp(argv[2], "--start") == 0 || std::strcmp(argv[2], "--speed") == 0)
        return startGame(argc, argv, std::strcmp(argv[2], "--speed") == 0);

    QCoreApplication app(argc, argv);
    Progress progress(QString::fromLocal8Bit(argv[1]), game::version());

    for (long long value = std::atoll(argv[2]);; ++value) {
        if (!progress.writeStored(QString::number(value), QStringLiteral("2")))
            return 1;
        std::printf("%lld\n", value);
        std::fflush(stdout);
    }
}
