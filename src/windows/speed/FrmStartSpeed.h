#pragma once
// The speed challenge's start screen: the last and the best time, the start
// of a run, and the name panel that sends the best time to the maker's site.
#include "ui/PictureWindow.h"

class ClickArea;
class GameContext;
class GameLabel;
class PictureBox;
class TextBox;

class FrmStartSpeed : public PictureWindow {
    Q_OBJECT
public:
    FrmStartSpeed(GameContext &context, QWidget *owner);

    // Load steps; false when the best-time file's stamp did not match (the
    // file is deleted and the end of the program has been asked for).
    bool load();
    // Activation: after Load and after each run.
    void activate();
    // What the menu's speed button runs: load, show modally over the
    // context's home window, activate; returns when the screen has closed.
    static void open(GameContext &context);

protected:
    // A new screen size: the screen's own factor again where its artwork no
    // longer fits or fits again, the artwork centred.
    void fitScreen() override;

private:
    Layout fittedLayout() const;
    void buildControls();
    void centrePicture();
    GameLabel *placeLabel(PictureBox *box, const char *name, const QRect &twipsRect, const QColor &colour,
                          const QString &caption, bool sizedToText);

    // Click handlers.
    void startRun();       // ImgSTART
    void viewRecords();    // ImgViewRecord
    void openNamePanel();  // ImgSendToSite
    void closeNamePanel(); // ImgCancel
    void sendRecord();     // ImgSend

    GameContext &m_context;
    PictureBox *m_picMain = nullptr;
    PictureBox *m_picUser = nullptr;
    TextBox *m_txtName = nullptr;
    ClickArea *m_imgSend = nullptr;
    ClickArea *m_imgCancel = nullptr;
    GameLabel *m_lblBestTimeUSER = nullptr;
    ClickArea *m_imgViewRecord = nullptr;
    ClickArea *m_imgSendToSite = nullptr;
    GameLabel *m_lblBestTime = nullptr;
    ClickArea *m_imgSTART = nullptr;
    GameLabel *m_lblLastTime = nullptr;
    ClickArea *m_imgEnd = nullptr;
};
