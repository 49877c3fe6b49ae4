#pragma once
// The game as the probes (clickprobe, nextchain) drive it: set up as main
// sets it up, then a program folder of its own in a temporary directory and
// links that open nothing, so no browser is asked for. Make it after the
// application object.

#include "platform/Platform.h"
#include "windows/shell/FrmMain.h"
#include "windows/shell/GameSetup.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

class ProbeGame {
public:
    ProbeGame()
    {
        platform::services().programFolder = m_folder.path();
        platform::services().links = &m_noLinks;
    }

    // Starts the main menu and gives it settleMs to come to rest; false when
    // it did not start.
    bool startMenu(int settleMs)
    {
        m_menu = std::make_unique<FrmMain>();
        if (!m_menu->start())
            return false;
        QTest::qWait(settleMs);
        return true;
    }

    FrmMain &menu() { return *m_menu; }

private:
    class NoLinks : public platform::LinkOpener {
    public:
        void open(const QByteArray &) override {}
    };

    // The services stay installed for as long as the probe runs.
    const std::unique_ptr<platform::RealServices> m_services = initialiseGame();
    QTemporaryDir m_folder;
    NoLinks m_noLinks;
    std::unique_ptr<FrmMain> m_menu;
};
