#pragma once
// The pictures the windows show that come from outside the program (the
// player's background) or are laid at run time (the built-in background),
// held as the game's windows need them.

#include <QDateTime>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

class QIODevice;

// The player's background as the windows show it, decoded once and shared:
// a board opened from another board holds the very same pixels as the menu
// instead of a copy of its own. The file is looked at again at every use, and
// read again when it has changed (another time or size) or the path has.
// Held by the game's context, so it goes before the application does.
class BackgroundPictures {
public:
    // The picture at `path` as decodePicture() holds it; null when the path
    // is empty or the file does not load as a picture.
    QPixmap picture(const QString &path);

private:
    QString m_path;
    QDateTime m_modified;
    qint64 m_size = -1;
    QSize m_screen;
    QPixmap m_picture;
    bool m_known = false;
};

// Loads a picture file as decodePicture() holds it, read as
// pictures::readPicture() reads it (the formats the game offers, within the
// picture cap); null when it does not load. Only a regular file is opened.
QPixmap loadPictureFile(const QString &path);
// The same from an open file; the device is read from its start.
QPixmap decodePicture(QIODevice &file);
// A picture of the given size laid from a repeating tile, kept only as far as
// the screen shows it.
QPixmap tiledPicture(const QString &tilePath, QSize size);
