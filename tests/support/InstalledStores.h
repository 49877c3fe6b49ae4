#pragma once
// The game's data files in the program folder of the services a test has
// installed: the same stores the menu's context gives its windows.

#include "core/shell/GameConstants.h"
#include "core/shell/Stores.h"
#include "core/speed/SpeedFile.h"
#include "platform/Platform.h"

inline Progress installedProgress() { return Progress(platform::services().programFolder, game::version()); }

inline BestTimes installedBestTimes()
{
    return BestTimes(platform::services().programFolder, game::version());
}
