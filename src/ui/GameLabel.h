#pragma once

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
class GameLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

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

private:
    // Where the text, drawn left-aligned from the origin of its line in the
    // given font, puts ink; empty for a text without ink.
    QRect inkBox(const QFont &font) const;
    // Top-left of the text's line as the alignment places it.
    QPoint lineOrigin(const QFont &font) const;

    mutable QHash<QString, QRect> m_ink; // by font and text
};

// A transparent game label with its object name and text; the colour, font
// and alignment where given, else the label's own.
GameLabel *makeLabel(QWidget *parent, const QString &name, const QString &text,
                     const QColor &colour = QColor(), const std::optional<QFont> &font = {},
                     Qt::Alignment align = {});
// The colour a label draws its text in.
void setTextColour(QLabel *label, const QColor &colour);
