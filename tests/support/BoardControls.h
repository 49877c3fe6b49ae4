#pragma once
// A board's controls, found by the names the game gives them: the tests and
// the probes look at a board as the player sees it, through its widgets.

#include "ui/OutlineShape.h"
#include "ui/PictureBox.h"
#include "windows/boards/Board.h"

#include <QImage>
#include <QLabel>
#include <QTimer>

namespace boardcontrols {

// The named control among the direct children of a container (a board owns
// the next board of a run, whose controls bear the same names).
template <class T>
T *named(const QObject *container, const char *name)
{
    return container ? container->findChild<T *>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly)
                     : nullptr;
}

} // namespace boardcontrols

inline PictureBox *picMain(const Board &b) { return boardcontrols::named<PictureBox>(&b, "picMain"); }
inline PictureBox *picMsg(const Board &b) { return boardcontrols::named<PictureBox>(&b, "picMsg"); }
inline PictureBox *picToolbar(const Board &b) { return boardcontrols::named<PictureBox>(&b, "PicToolbar"); }

inline ClickArea *imgClose(const Board &b) { return boardcontrols::named<ClickArea>(picMsg(b), "imgClose"); }
inline ClickArea *imgNext(const Board &b) { return boardcontrols::named<ClickArea>(picMsg(b), "ImgNext"); }
inline ClickArea *imagBack(const Board &b) { return boardcontrols::named<ClickArea>(picMsg(b), "ImagBack"); }
inline QLabel *lblRecored(const Board &b) { return boardcontrols::named<QLabel>(picMsg(b), "lblRecored"); }
inline ClickArea *imgBack(const Board &b)
{
    return boardcontrols::named<ClickArea>(picToolbar(b), "imgBack");
}

inline QLabel *lblTimer2(const Board &b) { return boardcontrols::named<QLabel>(picToolbar(b), "lblTimer2"); }
inline QLabel *lblBaghi(const Board &b) { return boardcontrols::named<QLabel>(picToolbar(b), "lblBaghi"); }
inline QLabel *lblCaptinTime(const Board &b)
{
    return boardcontrols::named<QLabel>(picToolbar(b), "lblCaptinTime");
}
inline QLabel *lblCaptionPoints(const Board &b)
{
    return boardcontrols::named<QLabel>(picToolbar(b), "lblCaptionPoints");
}

inline QLabel *lblTimer(const Board &b) { return boardcontrols::named<QLabel>(picMain(b), "lblTimer"); }
inline QLabel *lblCopyRight(const Board &b)
{
    return boardcontrols::named<QLabel>(picMain(b), "lblCopyRight");
}
// Zone N's outline okN; null for a zone the board does not draw.
inline OutlineShape *zoneOutline(const Board &b, int n)
{
    return boardcontrols::named<OutlineShape>(picMain(b), qPrintable(QStringLiteral("ok%1").arg(n)));
}

// Where an outline's ink lies, in its picture box's coordinates: the
// smallest rectangle that holds every pixel it draws.
inline QRect drawnOutline(OutlineShape &ok)
{
    QImage img(ok.size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    ok.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    QRect ink;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) > 0)
                ink |= QRect(x, y, 1, 1);
    return ink.translated(ok.pos());
}

// The round's two timers.
inline QTimer *timerMain(const Board &b) { return boardcontrols::named<QTimer>(&b.round(), "TimerMain"); }
inline QTimer *timerCheckComplete(const Board &b)
{
    return boardcontrols::named<QTimer>(&b.round(), "TimerCheckComplete");
}
// Speed board 5's blink; null on the other boards.
inline QTimer *timerFlashRecord(const Board &b)
{
    return boardcontrols::named<QTimer>(&b, "TimerFlashRecord");
}
inline QTimer *timerFlashRecord1(const Board &b)
{
    return boardcontrols::named<QTimer>(&b, "TimerFlashRecord1");
}
