#pragma once
// A borderless, maximised game window with a window picture drawn unscaled
// from its top-left corner over the back colour (boards and the speed start
// screen). Every opening is modal.

#include <QColor>
#include <QDateTime>
#include <QDialog>
#include <QPixmap>

class FrmMain;
class QIODevice;

class PictureWindow : public QDialog {
    Q_OBJECT
public:
    PictureWindow(QWidget *owner, const QColor &backColour);

    void setWindowPicture(const QPixmap &picture);
    const QPixmap &windowPicture() const { return m_picture; }
    void setBackColour(const QColor &c);
    QColor backColour() const { return m_back; }

    // The two halves of taking the background: first the menu's PicBG, then
    // the player's picture named by the background setting when it loads.
    void applyBackgroundStep1(const FrmMain &menu);
    void applyBackgroundStep2();

    // Covers the whole screen and runs modally; returns when closed.
    int execMaximized();

protected:
    void paintEvent(QPaintEvent *) override;
    void keyPressEvent(QKeyEvent *) override;
    void hideEvent(QHideEvent *) override;

private:
    QPixmap m_picture;
    QColor m_back;
    // The menu whose pictures this window took; it also holds the decoded
    // player's background that every window shares.
    const FrmMain *m_menu = nullptr;
};

// The player's background as the windows show it, decoded once and shared:
// a board opened from another board holds the very same pixels as the menu
// instead of a copy of its own. The file is looked at again at every use, and
// read again when it has changed (another time or size) or the path has.
// Owned by the menu, so it goes before the application does.
class BackgroundPictures {
public:
    explicit BackgroundPictures(int decodes = 0) : m_decodes(decodes) {}
    // The picture at `path` as screenPicture() holds it; null when the path
    // is empty or the file does not load as a picture.
    QPixmap picture(const QString &path);
    // How many times a file was decoded (each read of a changed file counts).
    int decodeCount() const { return m_decodes; }

private:
    QString m_path;
    QDateTime m_modified;
    qint64 m_size = -1;
    QSize m_screen;
    QPixmap m_picture;
    bool m_known = false;
    int m_decodes = 0;
};

// The player's background picture named by the background setting: null
// when the setting is empty or the file does not load as a picture. With the menu's
// shared pictures given, the decoded picture is shared with every window.
QPixmap playerBackground(const FrmMain *menu = nullptr);
// Loads a picture file of any format Qt reads, as screenPicture() holds it;
// null when it does not load. Only a regular file is opened. A picture that
// would need more memory to decode than the game allows is refused, unless
// its decoder reads it in strips (a baseline JPEG), keeping only the part
// that the screen shows.
QPixmap loadPictureFile(const QString &path);
// The same from an open file; the device is read from its start.
QPixmap decodePicture(QIODevice &file);
// A window picture as the game holds it. The game's windows cover the screen
// and draw their picture unscaled from the top-left corner, so whatever lies
// beyond the screen's size is never seen: only the part the screen can show
// is kept (the 2000 x 2000 background needs a quarter of its memory on a
// 1280 x 800 screen).
// A picture of the given size laid from a repeating tile, kept only as far as
// the screen shows it.
QPixmap tiledPicture(const QString &tilePath, QSize size);
QPixmap screenPicture(QImage image);
