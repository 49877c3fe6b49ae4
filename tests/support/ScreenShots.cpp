/*
 * Saves grabs of test widgets into the folder an environment variable names, and does nothing at
 * all when that variable is unset or empty.
 */
#include "ScreenShots.h"

#include "platform/Platform.h"
#include "platform/Screen.h"

#include <QDir>
#include <QPixmap>
#include <QWidget>

QString shotsFolder(const char *variable) { return qEnvironmentVariable(variable); }

void saveShot(QWidget &widget, const QString &file, const char *variable)
{
    const QString shots = shotsFolder(variable);
    if (!shots.isEmpty())
        widget.grab().save(QDir(shots).filePath(file));
}

void saveScreenShot(QWidget &window, const QString &file, const char *variable)
{
    if (shotsFolder(variable).isEmpty())
        return;
    // The resize happens only when a folder is set, so a run without the variable leaves the
    // window at its own size.
    window.resize(platform::services().screen->pixels());
    saveShot(window, file, variable);
}
