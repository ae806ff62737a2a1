#pragma once

// What a player could see and touch right now. For tools and tests: these walk the whole tree.

#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"

namespace engine {

struct ReachableButton {
    Button* button;
    Vec2 point; ///< Screen pixels from the bottom left: the button's centre, or else some point that reaches it.
};

/// The interactable buttons that a finger could reach, in the order of the tree.
std::vector<ReachableButton> reachableButtons();
/// The texts that are on the screen and neither empty nor transparent, though perhaps behind something else.
std::vector<Text*> visibleTexts();

} // namespace engine
