/*
 * The main menu window builds a hidden picture box holding the background artwork; start then runs
 * load, shows the window maximised and runs activate, and returns false without showing anything
 * when load fails. The picture accessors load their assets on each call, except picBG, which hands
 * back the held background; version gives the text "5", and the three sound methods pass the fixed
 * resource numbers 101, 102 and 103 to PlayResSound.
 */
#include "shell/FrmMain.h"

#include "shell/Assets.h"
#include "shell/Controls.h"

#include <QLabel>
#include <QPainter>
#include <QTimer>

FrmMain::FrmMain(QWidget *parent) : QWidget(parent) { buildControls(); }
FrmMain::~FrmMain() = default;

void FrmMain::buildControls()
{
    // The box is a child of the window, so Qt deletes it with the window; it stays hidden and only
    // holds the picture that picBG returns.
    m_picBG = new PictureBox(this);
    m_picBG->setPicture(QPixmap(assets::Background));
    m_picBG->hide();
}

bool FrmMain::load() { return true; }
void FrmMain::activate() {}
bool FrmMain::start()
{
    // Load must succeed before the window appears, so a failed load never shows the menu at all.
    if (!load())
        return false;
    showMaximized();
    activate();
    return true;
}
QPixmap FrmMain::picBG() const { return m_picBG->picture(); }
QPixmap FrmMain::picToolbar() const { return QPixmap(assets::Toolbar); }
QPixmap FrmMain::picMsgOK() const { return QPixmap(assets::MsgOK); }
QPixmap FrmMain::picMsgTimeUp() const { return QPixmap(assets::MsgTimeUp); }
QPixmap FrmMain::picMsgFinish() const { return QPixmap(assets::MsgFinish); }
QString FrmMain::version() const { return QStringLiteral("5"); }
void FrmMain::setWindowPicture(const QPixmap &picture) { m_windowPicture = picture; update(); }
void FrmMain::LockLevels() {}
void FrmMain::hideStatus() {}
void FrmMain::SndOK() { PlayResSound(101); }
void FrmMain::SndBAD() { PlayResSound(102); }
void FrmMain::SndEND() { PlayResSound(103); }
void FrmMain::openLevel(int) {}
void FrmMain::openSpeedMode() {}
void FrmMain::openSettings() {}
void FrmMain::paintEvent(QPaintEvent *) {}
void FrmMain::tickClock() {}
void FrmMain::toggleAbout() {}
void FrmMain::PlayResSound(int) {}
