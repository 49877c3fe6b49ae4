#pragma once
// The five board scenes. Each is drawn twice: as it is, and with the objects
// under the board's zones changed; the picture's right half takes the changed
// drawing inside the zones' areas only (hot-spot and outline both), and each
// change is drawn to fit its area with a pixel to spare where it can.

#include "core/boards/BoardTable.h"

#include <QPainter>
#include <QRectF>

namespace scene {

constexpr int kWidth = 500;
constexpr int kHeight = 530;

struct Canvas {
    QPainter &p;
    const boards::BoardTable &board;
    bool changed;

    // The zone's hot-spot in scene coordinates (the changed half's pixels
    // shifted onto the scene).
    QRectF zone(int number) const;
    // Where the zone's change may show: its hot-spot and its outline both,
    // so a click on any of it is a find and the outline frames all of it.
    QRectF area(int number) const;
};

// Draws the scene of the canvas's board.
void drawScene(Canvas &c);

// The boards' scenes, one file each.
void harbour(Canvas &c);       // board 1
void persianGarden(Canvas &c); // board 2
void nightCity(Canvas &c);     // board 3
void kitchen(Canvas &c);       // board 4
void reef(Canvas &c);          // board 5

} // namespace scene
