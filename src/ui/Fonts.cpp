#include "ui/Fonts.h"

#include "platform/LayoutFont.h"
#include "ui/Layout.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

// Adds the unlisted Tahoma to the game's own font database, once, where the
// system lists no Tahoma; the system's font set-up is left as it is.
void addLayoutFont()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    const QStringList files = platform::unlistedTahomaFiles();
    if (files.isEmpty())
        return;
    // The question lists the installed fonts, which the first text the game
    // lays out would do anyway; the files are read only where they are
    // needed.
    if (QFontDatabase::hasFamily(QStringLiteral("Tahoma")))
        return;
    for (const QString &file : files)
        QFontDatabase::addApplicationFont(file); // a missing file adds nothing
}

} // namespace

QFont gameFont(qreal pointSize, bool bold, const QString &family)
{
    addLayoutFont();
    QFont f(family);
    // Where Tahoma is missing, DejaVu Sans stands in: it draws Latin and
    // Persian in one face, and its Persian tails stay within a line about as
    // tall as Tahoma's, though its Latin text is wider. The Noto faces only
    // catch what it lacks.
    f.setFamilies({family, QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans"),
                   QStringLiteral("Noto Sans Arabic")});
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}

QFont gameFont(const Layout &layout, qreal pointSize, bool bold, const QString &family)
{
    return layout.font(gameFont(pointSize, bold, family));
}
