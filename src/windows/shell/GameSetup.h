#pragma once

#include "platform/Platform.h"

#include <memory>

// What the program sets up before its first window: names, the game font for
// every window (message boxes included) at the boards' factor, following the
// screen, the file-size limit passed over, and the real
// desktop services, which stay installed while the returned object lives.
// Keep it for the life of the application object and no longer.
std::unique_ptr<platform::RealServices> initialiseGame();
