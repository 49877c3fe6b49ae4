/*
 * A line edit placed in twips; an invalid colour leaves that palette role as the system gave it.
 */
#include "ui/TextBox.h"

#include <QPalette>

TextBox::TextBox(const Layout &layout, const QColor &back, const QColor &text) : TwipsControl(layout)
{
    QPalette pal = palette();
    if (back.isValid())
        pal.setColor(QPalette::Base, back);
    if (text.isValid())
        pal.setColor(QPalette::Text, text);
    setPalette(pal);
}

void TextBox::place() { setGeometry(pixelRect()); }
