// artgen: draws the game's artwork and synthesises its sounds into assets/.
//
//   artgen [--assets DIR] [--boards DIR] [--overlay DIR]
//
// --assets   where the outputs go (default: ./assets)
// --boards   where the board scenes level1.jpg .. level5.jpg are read from
//            for the menu's level pictures (default: <assets>/boards)
// --overlay  also write every picture with its click areas and the labels
//            that the program draws over it, for checking by eye

#include "Artwork.h"
#include "Sounds.h"
#include "WindowsFiles.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>

#include <cstdio>

namespace {

// Creates the parent folder first, then fails if the file cannot be opened or is written short;
// callers AND the result into ok, so any failure becomes exit code 1.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

void report(const QString &path)
{
    // The size is read back from the file on disk, not taken from the bytes that were meant to be
    // written.
    std::printf("  %-32s %8lld bytes\n", qPrintable(path), QFileInfo(path).size());
}

// Linear search by relative path; the pointer stays valid only while the list does, and nullptr
// means no such picture.
const art::Picture *find(const QList<art::Picture> &all, const QString &path)
{
    for (const art::Picture &p : all)
        if (p.path == path)
            return &p;
    return nullptr;
}

void writeOverlays(const QList<art::Picture> &all, const QString &dir)
{
    QDir().mkpath(dir);
    // Only pictures with click areas get an overlay. The name flattens the path: "menu/menu.jpg"
    // becomes "menu_menu.jpg" and then "menu_menu.png".
    for (const art::Picture &pic : all) {
        if (pic.spots.isEmpty())
            continue;
        QString name = pic.path;
        name.replace(QLatin1Char('/'), QLatin1Char('_'));
        name = QFileInfo(name).completeBaseName() + QStringLiteral(".png");
        art::overlay(pic).save(QDir(dir).filePath(name));
    }
    // The menu as a first-time player sees it: levels 2 to 5 locked.
    if (const art::Picture *menu = find(all, QStringLiteral("menu/menu.jpg"))) {
        QImage img = menu->image.copy();
        QPainter p(&img);
        for (int n = 2; n <= 5; ++n) {
            const art::Picture *lock = find(all, QStringLiteral("menu/lock%1.jpg").arg(n));
            // Lock positions are divided by 15 and rounded: 2730, 5220, 7740 and 10245 give x =
            // 182, 348, 516 and 683, and the top 1300 gives y = 87. Index n - 2 maps levels 2 to 5
            // onto the four entries.
            const int left = qRound(QList<int>{2730, 5220, 7740, 10245}[n - 2] / 15.0);
            // A lock picture that is not in the list is skipped without any message.
            if (lock)
                p.drawImage(left, qRound(1300 / 15.0), lock->image);
        }
        p.end();
        img.save(QDir(dir).filePath(QStringLiteral("menu_locked.png")));
    }
    // The start screen with its name panel open.
    const art::Picture *start = find(all, QStringLiteral("speed/start.png"));
    const art::Picture *user = find(all, QStringLiteral("speed/user.png"));
    if (start && user) {
        QImage img = start->image.copy();
        QPainter p(&img);
        // The panel goes in at the fixed offset (8, 212) and is drawn as its overlay, with click
        // areas, not as its plain image.
        p.drawImage(8, 212, art::overlay(*user));
        p.end();
        img.save(QDir(dir).filePath(QStringLiteral("start_with_panel.png")));
    }
}

} // namespace

int main(int argc, char **argv)
{
    // Selects the offscreen platform unless one is already set, so the tool runs without a
    // display; this has to come before QGuiApplication is constructed, which is when the platform
    // is chosen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser cli;
    cli.setApplicationDescription(QStringLiteral("Draws the artwork and sounds of Morvane Quillet."));
    cli.addHelpOption();
    QCommandLineOption assetsOpt(QStringLiteral("assets"), QStringLiteral("Output folder."),
                                 QStringLiteral("dir"), QStringLiteral("assets"));
    QCommandLineOption boardsOpt(QStringLiteral("boards"), QStringLiteral("Folder of level1..5.jpg."),
                                 QStringLiteral("dir"));
    QCommandLineOption overlayOpt(QStringLiteral("overlay"),
                                  QStringLiteral("Also write debug overlays into this folder."),
                                  QStringLiteral("dir"));
    cli.addOptions({assetsOpt, boardsOpt, overlayOpt});
    cli.process(app);

    const QString assets = cli.value(assetsOpt);
    // Without --boards, the scenes are looked for in the boards folder inside the assets folder.
    const QString boards = cli.isSet(boardsOpt) ? cli.value(boardsOpt)
                                                : QDir(assets).filePath(QStringLiteral("boards"));
    int missingBoards = 0;
    // Counts which of level1.jpg to level5.jpg are absent; the result only prints a notice and
    // never changes the exit code.
    for (int n = 1; n <= 5; ++n)
        missingBoards += QFileInfo::exists(QDir(boards).filePath(QStringLiteral("level%1.jpg").arg(n))) ? 0
                                                                                                        : 1;
    if (missingBoards)
        std::printf("artgen: %d board scene(s) missing in %s: their menu pictures are placeholders\n",
                    missingBoards, qPrintable(boards));

    bool ok = true;
    std::printf("artgen: writing into %s\n", qPrintable(QDir(assets).absolutePath()));
    const QList<art::Picture> pictures = art::drawAllPictures(boards);
    for (const art::Picture &pic : pictures) {
        QString error;
        // A failed picture is reported and marks the run as failed, but the remaining pictures are
        // still written.
        if (!art::savePicture(pic, assets, &error)) {
            std::fprintf(stderr, "artgen: %s\n", qPrintable(error));
            ok = false;
            continue;
        }
        report(QDir(assets).filePath(pic.path));
    }

    // Three sizes give six icon entries, because icoFile stores each size at 32 and at 8 bits.
    const QList<QImage> icons{art::drawIcon(48), art::drawIcon(32), art::drawIcon(16)};
    const QString win = QDir(assets).filePath(QStringLiteral("windows"));
    ok &= writeFile(QDir(win).filePath(QStringLiteral("morvane.ico")), winfiles::icoFile(icons));
    ok &= writeFile(QDir(win).filePath(QStringLiteral("morvane.rc")), winfiles::resourceScript());
    ok &= writeFile(QDir(win).filePath(QStringLiteral("morvane.manifest")), winfiles::manifest());
    // Sizes are printed for all three files, including any whose write failed.
    for (const char *f : {"morvane.ico", "morvane.rc", "morvane.manifest"})
        report(QDir(win).filePath(QString::fromLatin1(f)));

    const QString snd = QDir(assets).filePath(QStringLiteral("sounds"));
    const QList<QPair<QString, QByteArray>> sounds{{QStringLiteral("101.wav"), sound::foundChime()},
                                                   {QStringLiteral("102.wav"), sound::mistakeBuzz()},
                                                   {QStringLiteral("103.wav"), sound::solvedFanfare()}};
    for (const auto &s : sounds) {
        ok &= writeFile(QDir(snd).filePath(s.first), s.second);
        report(QDir(snd).filePath(s.first));
    }

    if (cli.isSet(overlayOpt)) {
        // Overlay images are saved without checking the result, so they never affect the exit
        // code.
        writeOverlays(pictures, cli.value(overlayOpt));
        std::printf("artgen: overlays in %s\n", qPrintable(cli.value(overlayOpt)));
    }
    return ok ? 0 : 1;
}
