#pragma once
// The settings dialog: the background picture and the reset of the progress.

#include <QDialog>

class FrmMain;
class QLineEdit;

class FrmSetting : public QDialog {
    Q_OBJECT
public:
    explicit FrmSetting(FrmMain &menu);

    void BrowseImage();
    void reset(); // Click of ImgReset

protected:
    void done(int r) override; // Unload: stores and applies "BG" however closed

private:
    FrmMain &m_menu;
    QLineEdit *m_txtImg = nullptr;
    bool m_unloaded = false;
};
