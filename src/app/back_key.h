// The back key (Escape) before the world, where there is no window manager: the screens of the start-up take it.
#pragma once

namespace halcyra::BackKey {

// True when Escape went down in this frame and the screen's own back step should follow. A box that needs an answer
// (the server check, a forced warning) holds the key; a box that only tells, and the quit question, are closed by it,
// which is all that the press does. False whenever the window manager exists, since it takes the key itself.
bool WasPressed();

}  // namespace halcyra::BackKey
