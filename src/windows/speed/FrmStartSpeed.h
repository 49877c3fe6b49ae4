#pragma once
// The speed challenge's start screen: the last and the best time, the start
// of a run, and the name panel that sends the best time to the maker's site.
#include "ui/PictureWindow.h"

class ClickArea;
class GameContext;
class PictureBox;
class QLabel;
class QLineEdit;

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
    void showEvent(QShowEvent *e) override;

private:
    void buildControls();
    QLabel *placeLabel(PictureBox *box, const char *name, int left, int top, int width,
                      int height, const QColor &colour, const QString &caption,
                      bool sizedToText);

    // Click handlers.
    void startRun();       // ImgSTART
    void viewRecords();    // ImgViewRecord
    void openNamePanel();  // ImgSendToSite
    void closeNamePanel(); // ImgCancel
    void sendRecord();     // ImgSend

    GameContext &m_context;
    // The screen's own factor: 1 unless its artwork does not fit the screen.
    double m_scale = 1.0;
    PictureBox *m_picMain = nullptr;
    PictureBox *m_picUser = nullptr;
    QLineEdit *m_txtName = nullptr;
    ClickArea *m_imgSend = nullptr;
    ClickArea *m_imgCancel = nullptr;
    QLabel *m_lblBestTimeUSER = nullptr;
    ClickArea *m_imgViewRecord = nullptr;
    ClickArea *m_imgSendToSite = nullptr;
    QLabel *m_lblBestTime = nullptr;
    ClickArea *m_imgSTART = nullptr;
    QLabel *m_lblLastTime = nullptr;
    ClickArea *m_imgEnd = nullptr;
};
