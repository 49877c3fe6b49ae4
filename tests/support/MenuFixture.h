#pragma once
// A program folder of its own in a temporary directory, the recording
// platform services installed over it, and a main menu to drive.

#include "InstalledStores.h"
#include "ModalDriver.h"
#include "RecordingPlatform.h"
#include "TestFiles.h"

#include "windows/shell/FrmMain.h"

#include <QTemporaryDir>

#include <memory>

class MenuFixture {
public:
    explicit MenuFixture(QSize screenPixels = QSize(1280, 800));
    ~MenuFixture();

    QTemporaryDir dir;
    platform::RecordingServices rec;

    // The progress file of this program folder.
    QString progressFile() const;
    // Writes the progress file as a board would (stamp and time matching).
    void storeProgress(const QString &timeLeft, const QString &levelReached);
    // Puts raw text in place of the stored level reached, keeping the file's
    // modification time so that its stamp still matches.
    void replaceLevelField(const QString &raw);

    // A fresh menu (the previous one, if any, is destroyed).
    FrmMain &newMenu();
    FrmMain &menu() { return *m_menu; }

    // A control of the menu by its name.
    template <typename T = QWidget>
    T *control(const QString &name)
    {
        return m_menu->findChild<T *>(name);
    }
    // Centre of a control of PicMain, in PicMain's coordinates.
    QPoint centreOf(const QString &name);
    // Clicks PicMain at a point, as the mouse would.
    void clickPicMain(QPoint p);
    void clickControl(const QString &name) { clickPicMain(centreOf(name)); }

private:
    std::unique_ptr<FrmMain> m_menu;
};
