#pragma once

// What the menus share, beyond the widgets.

#include "screens/Widgets.h"

namespace menu {

inline constexpr float FADE_TIME = 0.5f;
/// From a corner of the screen to the middle of the button or counter in it.
inline constexpr float MARGIN = 14;

/// Loads the play scene for the level in GameController::_curMapIdx, and the current role's frames if they are missing.
void startGame();
/// A scene is on its way, so nothing more may be bought or started.
bool isLeaving();

/// The game's name: in Chinese characters for the two kinds of Chinese, drawn at twice their size, and in letters for
/// every other language.
void showWordmark(Image& target);
/// A panel heading of the player's language: `name` is "daily" for "titles/daily-en" and its siblings.
void showPanelTitle(Image& target, std::string_view name);
/// Shows a sprite at its own size and pivot.
void showSprite(Image& target, const Sprite* shown);

/// The hub's night sky, covering its parent and catching every touch.
void addNightSky(Object& parent);
/// Fades a view in. Nothing moves, so a guide may point at it at once.
void fadeIn(Object& view, float time = 0.2f);
void popIn(Object& panel);
/// A gold arrow that beckons to its `side`, -1 or 1.
Button& addPageArrow(Object& parent, int side, Vec2 at, std::string name, Action action);
/// The button in the top right corner.
void addCloseButton(Object& parent, std::string name, Action action);
/// The purse in the top left corner; returns its number.
Text& addPurse(Object& parent);
/// The button beside the purse.
void addStoreButton(Object& parent, std::string name, Action action);

/// A coin with a number to its right. The group's position is the coin's left edge.
struct Price {
    Object* group;
    Text* amount;
};
Price addPrice(Object& parent, Vec2 at, const ui::Look& look, float textAt = 13);

Vec2 toCanvasUnits(Vec2 pixels);

} // namespace menu
