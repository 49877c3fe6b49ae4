#pragma once
// Where a dialog stands when it shows: over the middle of its owner.

class QWidget;

namespace platform {

// Keeps `dialog` centred on its owner's window (on its screen when it has no
// owner) each time it shows: the dialog's window together with the frame a
// window manager draws around it, where there is one. Qt guesses a frame it
// cannot know before the window manager has drawn it, which sets a framed
// dialog's title bar over the owner's middle; the dialog is placed again
// once the frame is known, and when it changes its size. A dialog the player
// has moved stays where it was put. Call once, before the dialog first shows.
void centreOnOwner(QWidget *dialog);

} // namespace platform
