#pragma once
// Pictures of what the player sees, saved for a look when an environment
// variable names a folder (MQ_SCREEN_SHOTS unless told otherwise); without
// it nothing is saved.

#include <QString>

class QWidget;

// The folder the variable names, or an empty string.
QString shotsFolder(const char *variable = "MQ_SCREEN_SHOTS");

// Saves the widget as it is now.
void saveShot(QWidget &widget, const QString &file, const char *variable = "MQ_SCREEN_SHOTS");

// Saves a game window at the size of the game's screen: the offscreen screen
// is smaller than the game's, and the window would otherwise show cut short.
void saveScreenShot(QWidget &window, const QString &file, const char *variable = "MQ_SCREEN_SHOTS");
