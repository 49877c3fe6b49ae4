#pragma once

#include <QColor>

// A VB-style colour &H00BBGGRR&; &H80000005& is the system's window colour.
QColor vbColour(quint32 stored);
