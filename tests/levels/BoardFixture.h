#pragma once
// A program folder of its own with recorders in place of the desktop, and a
// loaded main menu for the boards to take their pictures and sounds from.

#include "BoardClicks.h"
#include "BoardControls.h"
#include "InstalledStores.h"
#include "RecordingPlatform.h"
#include "TestFiles.h"

#include "core/boards/BoardTable.h"
#include "core/shell/Codec.h"
#include "core/shell/DataFiles.h"
#include "core/shell/Stores.h"
#include "core/shell/Twips.h"
#include "core/speed/SpeedFile.h"
#include "ui/GameContext.h"
#include "windows/boards/Board.h"
#include "windows/shell/FrmMain.h"

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

struct BoardFixture {
    QTemporaryDir dir;
    std::unique_ptr<platform::RecordingServices> rec;
    std::unique_ptr<FrmMain> menu;

    BoardFixture()
    {
        rec = std::make_unique<platform::RecordingServices>(dir.path(), QSize(1280, 800));
        menu = std::make_unique<FrmMain>();
        menu->load();
    }
    ~BoardFixture()
    {
        menu.reset();
        rec.reset();
    }

    static QString progressField(const char *tag)
    {
        return storedField(installedProgress().path(), QString::fromLatin1(tag));
    }
    static QString speedField(const char *tag)
    {
        return storedField(installedBestTimes().path(), QString::fromLatin1(tag));
    }
    static QByteArray progressBytes() { return fileBytes(installedProgress().path()); }
    static QByteArray speedBytes() { return fileBytes(installedBestTimes().path()); }
};

// Where the mouse must press on picMain to hit zone n: the picture lies
// inside the box's one-pixel frame.
inline QPoint zonePoint(const Board &b, int n)
{
    return picMain(b)->contentOrigin() + zoneCentre(b.data(), n);
}

// Every board window still on the screen, whoever owns it.
inline int visibleBoards()
{
    int count = 0;
    for (QWidget *w : QApplication::allWidgets())
        if (qobject_cast<Board *>(w) && w->isVisible())
            ++count;
    return count;
}

// What one click did to a board.
enum class Outcome { Nothing, Find, Wrong, Other };

inline const char *outcomeName(Outcome o)
{
    switch (o) {
    case Outcome::Nothing: return "nothing";
    case Outcome::Find: return "find";
    case Outcome::Wrong: return "wrong click";
    default: return "something else";
    }
}

// Runs the click with the clock held still, and tells what it did from the
// sounds and the round's two numbers.
inline Outcome observe(Board &b, platform::RecordingServices &rec, const std::function<void()> &click)
{
    const bool clockOn = timerMain(b)->isActive();
    timerMain(b)->stop();
    const int sounds = rec.playedSounds.size();
    const int timer = b.round().secondsLeft();
    const int left = b.round().differencesLeft();
    click();
    if (clockOn && !b.isClosed())
        timerMain(b)->start();
    const QList<int> played = rec.playedSounds.mid(sounds);
    const int timerNow = b.round().secondsLeft();
    const int leftNow = b.round().differencesLeft();
    if (played.isEmpty() && timerNow == timer && leftNow == left)
        return Outcome::Nothing;
    if (played == QList<int>{101} && timerNow == timer && leftNow == left - 1)
        return Outcome::Find;
    if (played == QList<int>{102} && timerNow == timer - 10 && leftNow == left)
        return Outcome::Wrong;
    return Outcome::Other;
}

// Finds the given zones by clicking their centres on the picture.
inline void findZones(Board &b, const std::vector<int> &zones)
{
    for (int n : zones)
        clickPicture(b, zoneCentre(b.data(), n));
}

// The board that is being shown modally right now.
template <class T>
T *activeBoard()
{
    return qobject_cast<T *>(QApplication::activeModalWidget());
}

inline QPoint centreOf(QWidget *w) { return w->geometry().center(); }
