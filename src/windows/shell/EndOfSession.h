#pragma once
// What the game does when the player's session ends (log-out, shut-down, a
// stop signal): every board still open closes as its back arrow closes it,
// so that a level board stores the time left, and the program ends at once
// with status 0. Nothing else is written: an open settings dialog, message
// box or red flash is left as it is, and no other close handler runs.

// Closes the boards still open, the last opened first, each exactly once (a
// board that Next has already closed stays closed under the one that
// followed it). Gives how many it closed.
int closeOpenBoards();

namespace platform {
class ProgramExit;
}

// closeOpenBoards, then the end of the program through the exit given (main
// hands it the one of the services it installed).
void endForSessionEnd(platform::ProgramExit *exit);
