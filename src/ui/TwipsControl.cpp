#include "ui/TwipsControl.h"

#include "ui/Fonts.h"

#include <QWidget>

void TwipsControl::setTwipsRect(const QRect &twips)
{
    m_twips = twips;
    m_placed = true;
    place();
}

void TwipsControl::setGameLayout(const Layout &layout)
{
    m_layout = layout;
    rescale();
    if (m_placed)
        place();
}

QRect twipsRectOf(const QWidget *control)
{
    const auto *placed = dynamic_cast<const TwipsControl *>(control);
    return placed ? placed->twipsRect() : QRect();
}

void applyLayout(QWidget *window, const Layout &layout)
{
    // The font first: a label sized to its text measures it in the font it
    // takes from the window.
    window->setFont(gameFont(layout));
    for (QWidget *child : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (auto *placed = dynamic_cast<TwipsControl *>(child))
            placed->setGameLayout(layout);
}
