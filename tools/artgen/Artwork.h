#pragma once
// The game's pictures. Each picture carries the rectangles that the program
// lays over it (click areas, labels it draws itself) so that a debug overlay
// can show whether every drawn button sits under its click area.

#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

#include <utility>

namespace art {

struct Spot {
    enum Kind { Click, Label, Panel };
    // Spots are listed with only the fields they need, in this order.
    Spot(QString name = {}, QRect rect = {}, Kind kind = Click, QString sample = {}, QColor color = {},
         Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter, int samplePx = 11)
        : name(std::move(name)), rect(rect), kind(kind), sample(std::move(sample)), color(color),
          align(align), samplePx(samplePx)
    {
    }
    QString name;
    QRect rect; // pixels, in the picture's coordinates
    Kind kind;
    QString sample; // for labels: a typical text the program draws there
    QColor color;   // for labels: the colour the program uses
    Qt::Alignment align;
    int samplePx;
};

struct Picture {
    QString path; // relative to the assets folder
    QImage image;
    QList<Spot> spots;
};

// `boardsDir` holds level1.jpg .. level5.jpg when the scenes have been drawn;
// the menu's level pictures are thumbnails of them, or placeholders.
QList<Picture> drawAllPictures(const QString &boardsDir);

QImage drawIcon(int size);

// The picture with its spots drawn over it, for checking by eye.
QImage overlay(const Picture &pic);

// Writes the picture in the format its extension names (JPEG at quality 90).
bool savePicture(const Picture &pic, const QString &assetsDir, QString *error);

} // namespace art
