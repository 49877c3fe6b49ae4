#pragma once
// The primary screen as the game's windows need it: its size now, and word
// when that size changes while the game runs (another resolution, another
// monitor made the primary one), so that every open window can cover the
// new screen and lay itself out again.

#include <QObject>
#include <QSize>

#include <memory>

namespace platform {

class Screen : public QObject {
    Q_OBJECT
public:
    // The whole primary screen, in the desktop's pixels.
    virtual QSize pixels() const = 0;
    // The part of it that windows may use (without the desktop's panels).
    virtual QSize availablePixels() const = 0;

signals:
    // Either size has changed; both already give the new one.
    void changed();
};

// The desktop's primary screen, followed through Qt's screen signals. Made
// after the application object and gone before it.
std::unique_ptr<Screen> makeDesktopScreen();

} // namespace platform
