#pragma once

#include "core/shell/Twips.h"

#include <QPixmap>

// A control's picture as it is drawn: the same pixels at the factor 1,
// otherwise a copy shrunk once to the layout's scale.
inline QPixmap shownPicture(const QPixmap &picture)
{
    if (picture.isNull() || twips::scale() == 1.0)
        return picture;
    return picture.scaled(twips::scaledSize(picture.deviceIndependentSize().toSize()),
                          Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
