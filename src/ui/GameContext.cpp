/*
 * Hands the game's windows the platform services, the version and the shared pictures, each
 * picture read from the program's resources once and then served from its cache. Sound, link and
 * exit requests go through optional services and do nothing where a service is absent. The stores
 * are built fresh at each call from the services' settings and program folder and the version.
 */
#include "ui/GameContext.h"

#include "core/shell/Assets.h"
#include "core/shell/Codec.h"
#include "platform/Screen.h"
#include "ui/Pictures.h"

namespace {

// A picture compiled into the program, read at its first use.
const QPixmap &held(QPixmap &slot, const char *resource)
{
    // A null slot means not read yet; a resource that fails to load leaves it null, so it is read
    // again at the next call.
    if (slot.isNull())
        slot = QPixmap(QString::fromLatin1(resource));
    return slot;
}

} // namespace

GameContext::GameContext(QString version, QObject *parent)
    : QObject(parent), m_services(platform::services()), m_version(std::move(version)),
      m_backgrounds(std::make_unique<BackgroundPictures>(&screen()))
{
}

GameContext::~GameContext() = default;

void GameContext::play(platform::Sound sound) const
{
    if (auto *sounds = m_services.sounds)
        sounds->play(sound);
}

// Converted to the game's single-byte code page before the byte overload opens it.
void GameContext::openLink(const QString &address) const { openLink(codec::toCodePage(address)); }

void GameContext::openLink(const QByteArray &address) const
{
    if (auto *links = m_services.links)
        links->open(address);
}

void GameContext::endProgram() const
{
    if (auto *exit = m_services.exit)
        exit->endNow();
}

const platform::Screen &GameContext::screen() const { return *m_services.screen; }

QPixmap GameContext::background() const
{
    const QSize screenNow = screen().pixels();
    // Rebuilt whenever the screen's pixel size differs from the one it was tiled for, e.g.
    // 1024x768 becoming 1280x1024, so the picture always matches the current screen.
    if (m_background.isNull() || screenNow != m_backgroundScreen) {
        m_background = tiledPicture(QString::fromLatin1(assets::BackgroundTile),
                                    QSize(assets::BackgroundSize, assets::BackgroundSize), screenNow);
        m_backgroundScreen = screenNow;
    }
    return m_background;
}

const QPixmap &GameContext::backgroundTile() const { return held(m_tile, assets::BackgroundTile); }
QPixmap GameContext::toolbar() const { return held(m_toolbar, assets::Toolbar); }
QPixmap GameContext::msgOK() const { return held(m_msgOK, assets::MsgOK); }
QPixmap GameContext::msgFinish() const { return held(m_msgFinish, assets::MsgFinish); }
QPixmap GameContext::msgTimeUp() const { return held(m_msgTimeUp, assets::MsgTimeUp); }

QIcon GameContext::windowIcon() const
{
    if (m_icon.isNull())
        m_icon = QIcon(QString::fromLatin1(assets::Icon));
    return m_icon;
}

// A new store object at each call, reading the platform's settings service.
GameSettings GameContext::settings() const { return GameSettings(m_services.settings); }

Progress GameContext::progress() const { return Progress(m_services.programFolder, m_version); }

BestTimes GameContext::bestTimes() const { return BestTimes(m_services.programFolder, m_version); }
