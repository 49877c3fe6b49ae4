#pragma once
// The files a Windows build of the game needs beside its sources: the
// program icon in ICO form, the resource script and the application manifest.

#include <QByteArray>
#include <QImage>
#include <QList>

namespace winfiles {

// An ICO file holding each image twice, at 32 and at 8 bits per pixel,
// as BMP entries (readable by every resource compiler and Windows version).
QByteArray icoFile(const QList<QImage> &images);

QByteArray resourceScript();
QByteArray manifest();

} // namespace winfiles
