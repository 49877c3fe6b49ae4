#pragma once
// The settings dialog: the background picture of the game's windows and the
// reset of the level progress. The only window of the game with a frame.

#include "ui/Layout.h"
#include "ui/TextBox.h"

#include <QDialog>
#include <QPixmap>

class ClickArea;
class GameContext;
class PictureBox;
class QLineEdit;

class FrmSetting : public QDialog {
    Q_OBJECT
public:
    // Creates the dialog over its owner (the menu) and runs its Load. What
    // the menu must know of comes through the context's signals as well.
    FrmSetting(GameContext &context, QWidget *owner);

    // Click of ImgSearch: lets the player pick a picture file; the chosen
    // path goes into txtImg, a cancel changes nothing.
    void BrowseImage();
    // Click of ImgReset: after a question, the progress starts over.
    void reset();

    QLineEdit *txtImg() const { return m_txtImg; }
    PictureBox *face() const { return m_face; }

signals:
    // The progress has been reset: the locks and the status must follow.
    void progressReset();
    // The picture the owner's window shows from now on (null: the built-in
    // background).
    void windowPictureChosen(const QPixmap &picture);

protected:
    // Unload: stores and applies the background setting however the dialog
    // closes (ImgOK, close box, Escape) and never cancels the closing.
    void done(int r) override;

private:
    Layout fittedLayout() const;
    void buildControls();
    void load();
    void unload();

    GameContext &m_context;
    Layout m_layout;
    PictureBox *m_face = nullptr;
    TextBox *m_txtImg = nullptr;
    ClickArea *m_imgOK = nullptr;
    ClickArea *m_imgReset = nullptr;
    ClickArea *m_imgSearch = nullptr;
    bool m_unloaded = false;
};
