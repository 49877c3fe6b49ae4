#pragma once
// A borderless, maximised game window with a window picture drawn unscaled
// from its top-left corner over the back colour (boards and the speed start
// screen). Every opening is modal.

#include <QColor>
#include <QDialog>
#include <QPixmap>

class FrmMain;

class PictureWindow : public QDialog {
    Q_OBJECT
public:
    PictureWindow(QWidget *owner, const QColor &backColour);

    void setWindowPicture(const QPixmap &picture);
    const QPixmap &windowPicture() const { return m_picture; }
    void setBackColour(const QColor &c);
    QColor backColour() const { return m_back; }

    // The two halves of taking the background: first the menu's PicBG, then
    // the player's picture named by the setting "BG" when it loads.
    void applyBackgroundStep1(const FrmMain &menu);
    void applyBackgroundStep2();

    // Covers the whole screen and runs modally; returns when closed.
    int execMaximized();

protected:
    void paintEvent(QPaintEvent *) override;
    void keyPressEvent(QKeyEvent *) override;

private:
    QPixmap m_picture;
    QColor m_back;
};

// The player's background picture named by the setting "BG": null when the
// setting is empty or the file does not load as a picture.
QPixmap playerBackground();
// Loads a picture file of any format Qt reads; null when it does not load.
// Pictures too large to hold are refused rather than exhausting memory.
QPixmap loadPictureFile(const QString &path);
// A window picture as the game holds it. The game's windows cover the screen
// and draw their picture unscaled from the top-left corner, so whatever lies
// beyond the screen's size is never seen: only the part the screen can show
// is kept (the 2000 x 2000 background needs a quarter of its memory on a
// 1280 x 800 screen).
// A picture of the given size laid from a repeating tile, kept only as far as
// the screen shows it.
QPixmap tiledPicture(const QString &tilePath, QSize size);
QPixmap screenPicture(QImage image);
