#pragma once

#include "ui/TwipsControl.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QLabel>

#include <optional>

// A transparent label that lays its text out left to right, as the game's
// labels always have: right-aligned values stay at the right end next to their
// captions, and a caption stored with its colon or exclamation mark first
// shows that mark at the left end, after the Persian words.
//
// The text stands where its alignment puts it, unless its ink would then
// touch an edge of the label (a Persian tail in a short label, a glyph that
// reaches to the end of its advance, a font taller or wider than the
// design's): it is moved just enough to keep a clear pixel line at both
// edges, or centred on its ink when it cannot have both. A text wider than
// the label is drawn condensed to fit.
//
// Placed in twips, it takes its size from them, or from its text where it is
// sized to it; its own font, where it has one, is given at its design size
// and drawn at its layout's.
class GameLabel : public QLabel, public TwipsControl {
    Q_OBJECT
public:
    explicit GameLabel(const QString &text, const Layout &layout = Layout(), QWidget *parent = nullptr);

    enum class Sizing {
        Twips,    // the size in twips
        ToText,   // sized to its text from its Left and Top
        GrowLeft, // at least the size in twips, widened to its text leftward, never past the
                  // parent's left edge (a right-aligned caption in a small box)
    };
    void setSizing(Sizing sizing);
    // The label's own font at its design size; without one it takes its
    // window's.
    void setDesignFont(const QFont &font);

    // A label sized to its text keeps a clear pixel line around its ink.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // How far the text is moved from where its alignment puts it, for the
    // label's current text, font and size.
    QPoint inkShift() const;
    // The label's font, condensed where the text would not fit otherwise.
    QFont drawingFont() const;

protected:
    void paintEvent(QPaintEvent *) override;
    void place() override;
    void rescale() override;

private:
    // Where the text, drawn left-aligned from the origin of its line in the
    // given font, puts ink; empty for a text without ink.
    QRect inkBox(const QFont &font) const;
    // Top-left of the text's line as the alignment places it.
    QPoint lineOrigin(const QFont &font) const;

    mutable QHash<QString, QRect> m_ink; // by font and text
    std::optional<QFont> m_designFont;
    Sizing m_sizing = Sizing::Twips;
};

// A transparent game label at the layout with its object name and text; the
// colour, font (at its design size) and alignment where given, else the
// label's own.
GameLabel *makeLabel(QWidget *parent, const Layout &layout, const QString &name, const QString &text,
                     const QColor &colour = QColor(), const std::optional<QFont> &font = {},
                     Qt::Alignment align = {});
// The colour a label draws its text in.
void setTextColour(QLabel *label, const QColor &colour);
