#pragma once
// Recorders that stand in for the desktop services in tests: they note every
// request and answer dialogs from queued replies.

#include "platform/Platform.h"
#include "platform/Screen.h"

#include <QList>
#include <QMap>
#include <QStringList>

#include <memory>

namespace platform {

// A screen of a size the test gives, which it can change as a new resolution
// would: the windows hear of it as they hear of the desktop's.
class RecordingScreen : public Screen {
public:
    explicit RecordingScreen(QSize pixels) : m_pixels(pixels) {}
    QSize pixels() const override { return m_pixels; }
    // The whole screen: the recorded desktop has no panels.
    QSize availablePixels() const override { return m_pixels; }
    void resize(QSize pixels)
    {
        m_pixels = pixels;
        emit changed();
    }

private:
    QSize m_pixels;
};

class RecordingServices {
public:
    // Installs the recorders as the services in force, with the given screen
    // size and program folder.
    RecordingServices(const QString &programFolder, QSize screenPixels = QSize(1280, 800));
    ~RecordingServices();

    QList<QByteArray> openedLinks;
    QList<int> playedSounds;
    QMap<QString, QString> settings;
    bool settingsWritable = true;
    int exitRequests = 0;

    // Open-file dialog: the next answers (empty = cancel) and what was asked.
    QStringList fileAnswers;
    struct FileRequest {
        QWidget *owner;
        QString title, filter, startFolder;
    };
    QList<FileRequest> fileRequests;

    // Message boxes: every box shown, and the answers to Yes/No questions
    // (true = Yes); an empty queue answers No.
    struct Message {
        QString kind;
        QString text;
        QWidget *owner;
    };
    QList<Message> messages;
    QList<bool> yesNoAnswers;

    RecordingScreen screen;
    Services services;

private:
    struct Impl;
    Impl *d;
    Services m_previous;
};

// The desktop's own message boxes, as the real services hold them, in place
// of the ones in force while this lives; every other service stays as it was.
class RealMessageBoxes {
public:
    RealMessageBoxes();
    ~RealMessageBoxes();
    RealMessageBoxes(const RealMessageBoxes &) = delete;
    RealMessageBoxes &operator=(const RealMessageBoxes &) = delete;

    MessageBoxes &boxes() const { return *services().messages; }

private:
    Services m_previous;
    std::unique_ptr<RealServices> m_real;
};

} // namespace platform
