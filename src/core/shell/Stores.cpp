/*
 * Backs the two typed stores. GameSettings passes each named key through a settings store that may
 * be absent. Progress reads and writes the progress file's two encoded value lines through
 * DataFileStore. Progress holds no values of its own, so every getter goes through field. TimeLeft
 * is stored as seconds times kTimeLeftScale and turned back into seconds on reading.
 */
#include "core/shell/Stores.h"

#include "core/shell/Codec.h"
#include "core/shell/DataFiles.h"
#include "core/shell/GameConstants.h"

namespace {

const QString kBackgroundKey = QStringLiteral("BG");
const QString kUserKey = QStringLiteral("User");
// linkPageSeen holds only when the Install value is exactly "Yes".
const QString kLinkPageKey = QStringLiteral("Install");
const QString kLinkPageSeen = QStringLiteral("Yes");

// Tags of the data file's two value lines, TimeLeft and LevelReached, given without brackets.
const QString kTimeLeftTag = QStringLiteral("t");
const QString kLevelReachedTag = QStringLiteral("l");

} // namespace

GameSettings::GameSettings(platform::SettingsStore *store) : m_store(store) {}

// With no store, every key reads as an empty QString, and setValue returns false without keeping
// anything.
QString GameSettings::value(const QString &key) const { return m_store ? m_store->value(key) : QString(); }

bool GameSettings::setValue(const QString &key, const QString &value)
{
    return m_store && m_store->setValue(key, value);
}

QString GameSettings::backgroundPath() const { return value(kBackgroundKey); }
bool GameSettings::setBackgroundPath(const QString &path) { return setValue(kBackgroundKey, path); }
QString GameSettings::userName() const { return value(kUserKey); }
bool GameSettings::setUserName(const QString &name) { return setValue(kUserKey, name); }
bool GameSettings::linkPageSeen() const { return value(kLinkPageKey) == kLinkPageSeen; }
bool GameSettings::setLinkPageSeen() { return setValue(kLinkPageKey, kLinkPageSeen); }

Progress::Progress(const QString &folder, const QString &version)
    : DataFileStore(datafiles::progressFilePath(folder, version))
{
}

QString Progress::timeLeftText() const { return field(kTimeLeftTag); }
int Progress::secondsLeft() const { return secondsFromTimeLeft(timeLeftText()); }

int Progress::secondsFromTimeLeft(const QString &decodedTimeLeft)
{
    double value = 0;
    // A text that is not a number, such as the error text of an unreadable file, gives the full
    // countdown of LevelTimeSeconds.
    if (!codec::textAsNumber(decodedTimeLeft, &value))
        return game::LevelTimeSeconds;
    // The quotient is written with six decimals before codec::leadingInt reads it: stored "3240"
    // gives "540.000000" and so 540, while "3243" gives "540.500000".
    return codec::leadingInt(QString::number(value / kTimeLeftScale, 'f', 6));
}
QString Progress::levelReachedText() const { return field(kLevelReachedTag); }
double Progress::levelReached() const { return codec::leadingNumber(levelReachedText()); }
int Progress::levelReachedRounded() const { return codec::leadingInt(levelReachedText()); }

bool Progress::write(int secondsLeft, const QString &levelReached)
{
    // Scaled in 64 bits so a large count cannot overflow int: 540 seconds is stored as "3240".
    return writeStored(QString::number(qint64(secondsLeft) * kTimeLeftScale), levelReached);
}

bool Progress::writeStored(const QString &timeLeft, const QString &levelReached)
{
    return writeFields(kTimeLeftTag, timeLeft, kLevelReachedTag, levelReached);
}

// Writes TimeLeft "3240" and LevelReached "0".
bool Progress::reset() { return write(game::LevelTimeSeconds, QStringLiteral("0")); }
