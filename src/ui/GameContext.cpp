#include "ui/GameContext.h"

#include "core/shell/Assets.h"
#include "core/shell/Codec.h"
#include "platform/Screen.h"
#include "ui/Pictures.h"

namespace {

// A picture compiled into the program, read at its first use.
const QPixmap &held(QPixmap &slot, const char *resource)
{
    if (slot.isNull())
        slot = QPixmap(QString::fromLatin1(resource));
    return slot;
}

} // namespace

void OpenLink(const QString &address)
{
    if (auto *links = platform::services().links)
        links->open(codec::toCodePage(address));
}

GameContext::GameContext(QString version, QObject *parent)
    : QObject(parent), m_version(std::move(version)),
      m_backgrounds(std::make_unique<BackgroundPictures>(&screen()))
{
}

GameContext::~GameContext() = default;

void GameContext::play(platform::Sound sound) const
{
    if (auto *sounds = platform::services().sounds)
        sounds->play(sound);
}

const platform::Screen &GameContext::screen() const { return *platform::services().screen; }

QPixmap GameContext::background() const
{
    const QSize screenNow = screen().pixels();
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

GameSettings GameContext::settings() const { return gameSettings(); }

Progress GameContext::progress() const
{
    return Progress(platform::services().programFolder, m_version);
}

BestTimes GameContext::bestTimes() const
{
    return BestTimes(platform::services().programFolder, m_version);
}
