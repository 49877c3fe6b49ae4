#pragma once
// Reading a picture file that came from outside the program (the player's
// background): only the formats the game offers, decided by the file's own
// first bytes, and never more memory or reading than the picture cap allows.

#include <QByteArray>
#include <QImage>
#include <QSize>

class QIODevice;

namespace pictures {

// The picture cap: the most memory one picture from outside may take while
// it decodes, and so the most of its file the game reads. Chosen from the
// memory goal (at most 150 MB at the peak on a 3840 x 2160 screen, where the
// game with five boards open already takes about 127 MB, and the part of the
// background that screen shows 25 MB more) and from start-up (the menu
// waits for the background): 32 MB holds a whole picture of that screen's
// size at 4 bytes a pixel, which decodes in a fraction of a second and is
// let go once the screen's part is copied out. It bounds alike:
// - a BMP, GIF, ICO or PNG, which Qt decodes whole: its file, and its
//   decoded picture as its header declares it (4 bytes a pixel, 8 for a
//   PNG of 16-bit samples); Qt's own allocation limit is set to it too;
// - a JPEG, which libjpeg decodes: its whole-picture buffers (progressive
//   and multi-scan frames), and how far into its file the game reads.
constexpr qint64 kCapBytes = 32LL * 1024 * 1024;

enum class Format { Other, Bmp, Gif, Ico, Jpeg, Png };

// The format by the file's first bytes; Other for anything the game does
// not read (XPM, SVG, TIFF, text, an empty file, ...).
Format formatOf(const QByteArray &head);

// What the picture in `file` takes decoded whole, as its header declares it,
// for a format Qt decodes; -1 when the header is cut short or not of the
// format. `file` is read from its start and left anywhere.
qint64 declaredBytes(Format format, QIODevice &file);

// The picture in `file`, read from its start, keeping only the top-left
// `keep` part (all of it when `keep` is empty); null when it is of no format
// the game reads, breaks the picture cap, or does not decode.
QImage readPicture(QIODevice &file, QSize keep);

} // namespace pictures
