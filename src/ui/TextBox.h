#pragma once

#include "ui/TwipsControl.h"

#include <QColor>
#include <QLineEdit>

// A text box placed in twips, in its back and text colours (invalid: the
// system's). It takes its own mouse input in a picture box, and its font
// from its window.
class TextBox : public QLineEdit, public TwipsControl {
    Q_OBJECT
public:
    TextBox(const Layout &layout, const QColor &back, const QColor &text = QColor());

protected:
    void place() override;
};
