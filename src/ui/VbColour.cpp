#include "ui/VbColour.h"

#include <QApplication>
#include <QPalette>

QColor vbColour(quint32 stored)
{
    if (stored & 0x80000000u) {
        // System colours: only the window colour is used by the game.
        return QApplication::palette().color(QPalette::Base);
    }
    return QColor(int(stored & 0xFF), int((stored >> 8) & 0xFF), int((stored >> 16) & 0xFF));
}
