#include "ui/Fonts.h"

#include "core/shell/Twips.h"

#include <QStringList>

QFont gameFont(qreal pointSize, bool bold, const QString &family)
{
    QFont f(family);
    // Where Tahoma is missing, DejaVu Sans stands in: it draws Latin and
    // Persian in one face of Tahoma's width, and its Persian tails stay
    // within a line about as tall as Tahoma's, so the short labels of the
    // design hold their whole text. The Noto faces only catch what it lacks.
    f.setFamilies({family, QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans"),
                   QStringLiteral("Noto Sans Arabic")});
    f.setPointSizeF(pointSize * twips::scale());
    f.setBold(bold);
    return f;
}
