#include "platform/Screen.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

namespace platform {

namespace {

// Without a screen at all (no display yet), the smallest screen the game was
// made for.
const QSize kNoScreen(1024, 768);

class DesktopScreen : public Screen {
public:
    DesktopScreen()
    {
        connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, &DesktopScreen::follow);
        follow(QGuiApplication::primaryScreen());
    }

    QSize pixels() const override { return m_pixels; }
    QSize availablePixels() const override { return m_available; }

private:
    void follow(QScreen *screen)
    {
        if (m_screen)
            disconnect(m_screen, nullptr, this, nullptr);
        m_screen = screen;
        if (screen) {
            connect(screen, &QScreen::geometryChanged, this, &DesktopScreen::takeSizes);
            connect(screen, &QScreen::availableGeometryChanged, this, &DesktopScreen::takeSizes);
        }
        takeSizes();
    }

    // One word for each new pair of sizes: a new resolution moves both the
    // geometry and the available geometry, often in two steps.
    void takeSizes()
    {
        const QSize pixels = m_screen ? m_screen->size() : kNoScreen;
        const QSize available = m_screen ? m_screen->availableSize() : kNoScreen;
        if (pixels == m_pixels && available == m_available)
            return;
        const bool first = m_pixels.isEmpty();
        m_pixels = pixels;
        m_available = available;
        if (!first)
            emit changed();
    }

    QPointer<QScreen> m_screen;
    QSize m_pixels;
    QSize m_available;
};

} // namespace

std::unique_ptr<Screen> makeDesktopScreen() { return std::make_unique<DesktopScreen>(); }

} // namespace platform
