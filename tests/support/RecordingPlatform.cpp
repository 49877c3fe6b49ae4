/*
 * A single Impl object implements all six service interfaces and writes each request into its
 * owner's public lists, so a test can read what was asked and queue the answers. The owner
 * installs it over the services in force and puts those back when it is destroyed.
 */
#include "RecordingPlatform.h"

namespace platform {

struct RecordingServices::Impl : LinkOpener,
                                 SoundPlayer,
                                 SettingsStore,
                                 ProgramExit,
                                 FileChooser,
                                 MessageBoxes {
    explicit Impl(RecordingServices *o) : owner(o) {}
    RecordingServices *owner;

    void open(const QByteArray &address) override { owner->openedLinks.append(address); }
    void play(Sound sound) override { owner->playedSounds.append(int(sound)); }
    QString value(const QString &key) const override { return owner->settings.value(key); }
    bool setValue(const QString &key, const QString &value) override
    {
        // With settingsWritable false the write is refused and nothing is stored.
        if (!owner->settingsWritable)
            return false;
        owner->settings[key] = value;
        return true;
    }
    void endNow() override { ++owner->exitRequests; }
    QString chooseOpenFile(QWidget *w, const QString &title, const QString &filter,
                           const QString &startFolder) override
    {
        owner->fileRequests.append({w, title, filter, startFolder});
        // Queued answers are used in order; an empty queue gives an empty text, which stands for
        // cancel.
        return owner->fileAnswers.isEmpty() ? QString() : owner->fileAnswers.takeFirst();
    }
    void warning(QWidget *w, const QString &text) override
    {
        owner->messages.append({QStringLiteral("warning"), text, w});
    }
    void information(QWidget *w, const QString &text) override
    {
        owner->messages.append({QStringLiteral("information"), text, w});
    }
    bool askYesNo(QWidget *w, const QString &text) override
    {
        owner->messages.append({QStringLiteral("question"), text, w});
        return owner->yesNoAnswers.isEmpty() ? false : owner->yesNoAnswers.takeFirst();
    }
};

RecordingServices::RecordingServices(const QString &programFolder, QSize screenPixels)
    : screen(screenPixels), d(new Impl(this)), m_previous(platform::services())
{
    services.links = d;
    services.sounds = d;
    services.settings = d;
    services.exit = d;
    services.files = d;
    services.messages = d;
    services.screen = &screen;
    services.programFolder = programFolder;
    install(services);
}

RecordingServices::~RecordingServices()
{
    // Uninstalled before d is deleted, so no installed service points at a freed Impl.
    install(m_previous);
    delete d;
}

RealMessageBoxes::RealMessageBoxes()
    : m_previous(services()), m_real(std::make_unique<RealServices>(QStringLiteral("5")))
{
    Services s = m_previous;
    s.messages = services().messages;
    install(s);
}

// The body runs before m_real is destroyed, so the earlier services are back in force while the
// real ones still exist.
RealMessageBoxes::~RealMessageBoxes()
{
    // Nothing may reach the real boxes once they are gone.
    install(m_previous);
}

} // namespace platform
