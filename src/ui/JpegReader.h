#pragma once
// A JPEG from outside the program, decoded by libjpeg itself: the header is
// read by the decoder that then decodes the picture, so no size or layout can
// be seen one way by a check and another way by the decoder.

#include <QImage>
#include <QSize>

class QIODevice;

namespace jpeg {

// Decodes the JPEG that `file` holds from its current position, keeping only
// the top-left `keep` part (all of it when `keep` is empty). A frame coded
// in one scan is decoded a strip of rows at a time and reading stops once the
// kept rows are decoded, so its own size costs nothing but the time to read
// those rows. Any other frame (progressive, or coded in several scans) holds
// the coefficients of the whole picture while it decodes: libjpeg is allowed
// at most `maxMemory` bytes for them and gives up beyond that, and such a
// file larger than `maxMemory` is refused without being read, as are one that
// declares more than kMaxScans scans and any file that has not given up its
// kept rows within its first `maxMemory` bytes.
// Null when the file is no JPEG libjpeg reads or is refused. A file that ends
// early gives the rows it holds and grey below them, as libjpeg makes it.
QImage read(QIODevice &file, QSize keep, qint64 maxMemory);

// A progressive JPEG costs a pass over all of its coefficients for each scan;
// a real one has about ten.
constexpr int kMaxScans = 100;

} // namespace jpeg
