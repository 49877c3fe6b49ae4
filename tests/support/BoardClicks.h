#pragma once
// Clicks on a board as the mouse gives them: a press and its release on the
// widget under a point of the window, at the screen pixel that shows a pixel
// of the picture.

#include "BoardControls.h"
#include "RoundSteps.h"

#include <QtTest>

// A press and its release at a point of a window, given to the widget that
// the window system gives them to: the front-most shown child there (the
// controls inside the boxes take no mouse events of their own), else the
// window itself. The window need not be shown, nor be as large as the
// screen yet.
inline void clickWindow(QWidget &window, QPoint at)
{
    QWidget *target = &window;
    const QObjectList &kids = window.children(); // back to front
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        auto *w = qobject_cast<QWidget *>(*it);
        if (w && !w->isWindow() && !w->isHidden() && w->geometry().contains(at)) {
            QWidget *inner = w->childAt(w->mapFrom(&window, at));
            target = inner ? inner : w;
            break;
        }
    }
    const QPoint p = target->mapFrom(&window, at);
    QTest::mousePress(target, Qt::LeftButton, {}, p);
    QTest::mouseRelease(target, Qt::LeftButton, {}, p);
}

// Where picMain shows a pixel of the picture at its natural size: the screen
// pixel that shows the centre of that picture pixel at the board's layout,
// inside the box's frame.
inline QPoint shownPixel(const Board &b, QPoint picturePixel)
{
    return picMain(b)->contentOrigin() + b.gameLayout().shownPixel(picturePixel);
}

// A click on a pixel of the picture (its top-left pixel is 0,0), through the
// window: where the toolbar or the shown message box lies over the picture,
// they take it.
inline void clickPicture(Board &b, QPoint picturePixel)
{
    clickWindow(b, picMain(b)->pos() + shownPixel(b, picturePixel));
}
