/*
 * Builds the tower's scenery, two animators for the lightning and the eye, and a footing under the
 * board itself. An EndLessBg on the root collects the parts that are worked later. The footing
 * hangs from the board object and is measured from its current map, so that map must be set before
 * towerBackground() runs.
 */
#include "board/GameController.h"
#include "board/MapGenerator.h"
#include "board/backgrounds/Backgrounds.h"
#include "board/backgrounds/EndLessBg.h"
#include "board/backgrounds/Scenery.h"
#include "engine/motion/Animator.h"

namespace {

Animator& addLightning(Scenery& tower)
{
    SpriteRenderer& flash = tower.piece("flash", {-60, 200}, 1.5f).spr();
    SpriteRenderer& fork = tower.piece("lightning", {-80, 215}).spr();
    flash.object().hide();
    fork.object().hide();

    const Keys<bool> lit{{0, true}, {0.6f, false}};
    // Flash and fork share this curve, so they flare together: full at 0.08 seconds, almost out at
    // 0.22, a weaker 0.7 at 0.32 and dark at 0.6, when `lit` hides them.
    const Keys<float> flicker{{0, 0}, {0.08f, 1}, {0.22f, 0.1f}, {0.32f, 0.7f}, {0.6f, 0}};
    auto& animator = tower.root.addChild("lightning").add<Animator>();
    animator.state("calm", 0);
    animator.state("light", 0.6f)
        .active(flash.object(), lit)
        .active(fork.object(), lit)
        .alpha(flash, flicker)
        .alpha(fork, flicker)
        .then("calm");
    return animator;
}

Animator& addEye(Scenery& tower)
{
    SpriteRenderer& eye = tower.piece("eye", {0, 0}, 1, 0).spr();
    eye.color.a = 0;

    // The tracks below use frames 0 to 3, so the art needs at least four.
    const Frames lid = frames("levels/tower/eye");
    auto& animator = eye.object().add<Animator>();
    animator.state("calm", 0);
    // Runs up to frame 3 by 0.45 seconds, holds it for one second, and is back at frame 0 by 1.75,
    // before the alpha falls to 0 between 1.85 and 2.
    animator.state("lightning", 2)
        .alpha(eye, {{0, 0}, {0.12f, 1}, {1.85f, 1}, {2, 0}})
        .sprite(eye, {{0, lid[0]},
                      {0.15f, lid[1]},
                      {0.3f, lid[2]},
                      {0.45f, lid[3]},
                      {1.45f, lid[2]},
                      {1.6f, lid[1]},
                      {1.75f, lid[0]}})
        .then("calm");
    return animator;
}

void addFooting(EndLessBg& bg)
{
    constexpr Vec2 UNDER_TILE{0, -20}, UNDER_CORBEL{0, -52};
    const int lastColumn = board().curMapData->max.x;
    bg.footing = &board().object().addChild("footing");
    // Goes from right to left, so bottom[0] lies under the last column. As max.x is an index, a
    // value of 5 gives six stones.
    for (int x = lastColumn; x >= 0; --x)
        bg.bottom.push_back(&addSprite(*bg.footing, "levels/tower/bottom", cellPosition({x, 0}) + UNDER_TILE,
                                       BoardOrder::UNDERSIDE, SortingLayer::Board)
                                 .object());
    // One order lower than the stones, so the fire burns behind them.
    SpriteAnimation& fire = addAnimation(*bg.footing, "levels/tower/fire", cellPosition({lastColumn, 0}) + UNDER_CORBEL,
                                         BoardOrder::UNDERSIDE - 1, SortingLayer::Board);
    fire.play(ENDLESS);
    sway(fire, 6, 2.4f);
    bg.fire = &fire.object();
}

} // namespace

Object& towerBackground(Object& parent)
{
    Scenery tower(parent, "tower");
    auto& bg = tower.root.add<EndLessBg>();
    bg.crashSprs = frames("levels/tower/crash");
    bg.poses = {{-20, 185}, {-70, 110}, {40, 120}};
    bg.lightning = &addLightning(tower);
    bg.eye = &addEye(tower);
    addFooting(bg);

    drift(tower.piece("cloud", {-90, 90}), 12);
    drift(tower.piece("cloud", {110, 150}, 0.7f), 7);
    tower.particles("stone", {0, -150},
                    {.rate = 0.8f,
                     .lifetime = {2.2f, 2.6f},
                     .speed = {0, 10},
                     .area = {150, 0},
                     .gravity = {0, -90},
                     .size = {7, 13},
                     .spin = {-200, 200},
                     .fadeOut = 0.1f});
    // These two clouds come after the falling stones and so pass in front of them.
    drift(tower.piece("cloud", {-150, -200}, 1.2f), 12);
    drift(tower.piece("cloud", {80, -250}, 1.5f), 18);
    return tower.root;
}
