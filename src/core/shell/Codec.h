#pragma once
// The game's own keyless digit encoding of stored values, and the small text
// readers that go with it. Character codes are those of Windows-1256, so a file
// or address holds the same bytes on every system.

#include <QByteArray>
#include <QString>

namespace codec {

extern const QString kEncryptError; // "Error encrypting string"
extern const QString kDecryptError; // "Error decrypting string"

// Windows-1256 <-> Unicode. A character the code page lacks becomes '?'.
QByteArray toCodePage(const QString &text);
QString fromCodePage(const QByteArray &bytes);
// The text as the page can hold it, for texts typed by the player: a
// character the page lacks becomes its best fit (Farsi yeh and Persian
// digits included) and only a character without one becomes '?'. Data files
// keep the plain conversion, so what they store never changes.
QString bestFit(const QString &text);

} // namespace codec

// One pass of the encoding: each character becomes one digit giving the length
// of its decimal code, then that code. Every caller sets the flag.
QString EncryptString(const QString &text, bool flag);
// One pass of the decoding; "Error decrypting string" on any failure.
QString DecryptString(const QString &text, bool flag);
// The stored form of a value: two passes each way.
QString EncodeField(const QString &value);
QString DecodeField(const QString &stored);

// The characters between the first opening tag at or after start (counted
// from 1) and the first closing tag after it; "0" when either is missing.
QString GetTagValue(int start, const QString &text, const QString &openTag, const QString &closeTag);

namespace codec {

// Leading number of a text: blanks, tabs and line feeds are skipped wherever
// they stand, an optional sign and digits with "." as the only decimal point
// are read, reading stops at the first other character; no number gives 0.
double leadingNumber(const QString &text);
// leadingNumber as a whole number, rounded half to even and clamped to int.
int leadingInt(const QString &text);
// A text that converts to a number as a whole (blanks around it allowed, "."
// as the decimal point, finite): where a stored value is used as a number
// and anything else makes the use fail.
bool textAsNumber(const QString &text, double *value);

} // namespace codec
