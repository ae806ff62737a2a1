/*
 * Builds the arcade: two cabinets on either side, hearts rising by the inner ones, and an effect
 * that stays hidden until onBossStart() shows it. arcadeBackground() makes the tree and hands the
 * effect's parent to GameBoyBg, whose init() must run afterwards to hide it and move the root to
 * `ORIGIN`.
 */
#include "board/backgrounds/Backgrounds.h"
#include "board/backgrounds/GameBoyBg.h"
#include "board/backgrounds/Scenery.h"

namespace {

constexpr Vec2 ORIGIN{60, 40};
constexpr float CABINET_X = 136;
constexpr float OUTER_CABINET_X = 182;
constexpr float SCREEN_Y = -26;

} // namespace

void GameBoyBg::init()
{
    object().show();
    effect->hide();
    object().position = ORIGIN;
}

Object& arcadeBackground(Object& parent)
{
    auto& background = parent.addChild("GameBoyBg").add<GameBoyBg>();
    // Shifted back by `ORIGIN`, so that after init() the pieces' coordinates count from the
    // screen's centre.
    Scenery arcade(background.object().addChild("screen centre", -ORIGIN), "arcade");
    background.effect = &arcade.root.addChild("effect");
    for (const float side : {-1.0f, 1.0f}) {
        arcade.piece(side < 0 ? "rally" : "rocket", {side * CABINET_X, SCREEN_Y}, 1, 4);
        arcade.piece(side < 0 ? "rocket" : "rally", {side * OUTER_CABINET_X, SCREEN_Y}, 1, 4);
        arcade.particles("pixel-heart", {side * CABINET_X, 25},
                         {.rate = side < 0 ? 0.45f : 0.35f,
                          .lifetime = {2.5f, 3.5f},
                          .speed = {12, 20},
                          .direction = {80, 100},
                          .area = {20, 0},
                          .size = {9, 13},
                          .fadeIn = 0.15f,
                          .maxParticles = 3});
        // Both sides' pieces share one parent, so one call shows or hides them.
        arcade.piece("effect", {side * CABINET_X, 70}).object().setParent(*background.effect);
    }
    return background.object();
}
