/*
 * Plays a pumpkin's shot in three phases: it grows while the cells below are marked, flies down
 * while they burn, and fades out. The phases share one tween, `tweener`, so the running one is
 * killed before the next starts. charge() has to come before launch(), which sets fire to the
 * tiles that charge() laid out.
 */
#include "board/GameController.h"
#include "bosses/CellMarks.h"
#include "bosses/halloween/HalloweenRig.h"
#include "bosses/halloween/WitchPumpkin.h"
#include "framework/SpriteAnimation.h"
#include "hero/Prince.h"

using namespace halloween;

namespace {

constexpr float END_Y = -30;
constexpr float REACH_ABOVE = 20;
constexpr float FADE_TIME = 0.5f;
constexpr int FIRE_FRAME_RATE = 15;

} // namespace

void PumpkinBullet::awake()
{
    spr = &object().add<SpriteRenderer>(sprite(art("pumpkin-shot")), AIR_ORDER);
    _lane = frames(art("pumpkin-lane"));
    _fire = frames(art("pumpkin-fire"));
}

void PumpkinBullet::charge(Cell cell, Vec2 world)
{
    clear(); // a shot that is still falling gives way
    object().show();
    object().setWorldPosition(world);
    object().scale = {0, 0};
    spr->color = WHITE;
    tweener = tween::scale(object(), {1, 1}, WitchPumpkin::CHARGE_TIME).ease(Ease::InQuad);

    // Rows count up from the bottom, so a pumpkin on row 7 marks the 7 cells of rows 0 to 6.
    for (int row = 0; row < cell.y; ++row) {
        SpriteAnimation& tile = _column.takeFirst([this]() -> SpriteAnimation& {
            return addAnimation(*object().parent(), art("pumpkin-lane"), {0, 0}, FLOOR_MARK_ORDER, SortingLayer::Board);
        });
        tile.object().position = cellPosition({cell.x, row});
        tile.frameRate = FIRE_FRAME_RATE;
        tile.play(_lane, 1);
    }
}

void PumpkinBullet::launch(float speed)
{
    playSound("pumpkin-shot");
    _column.forEachActive([this](SpriteAnimation& tile) { tile.play(_fire, ENDLESS); });
    tweener.kill();
    object().scale = {1, 1};
    tweener = tween::moveLocalY(object(), END_Y, speed).speedBased().ease(Ease::Linear);
    tweener.onUpdate([this] { burn(); }).onComplete([this] { fade(); });
}

void PumpkinBullet::burn()
{
    _column.forEachActive([this](SpriteAnimation& tile) {
        // A tile goes out once the shot is 20 below it: with the shot at y 100, a tile at 119
        // still burns and one at 120 does not.
        tile.object().setActive(tile.object().position.y < object().position.y + REACH_ABOVE);
    });
    if (hero().checkHitDisYSameX(object().worldPosition(), REACH_ABOVE))
        fade();
}

void PumpkinBullet::fade()
{
    // Killing the flight also ends its burn() calls, so a shot that has hit the hero cannot hit
    // him again while it fades.
    tweener.kill();
    _column.hideAll();
    tweener = fadeAway(*spr, FADE_TIME);
}

void PumpkinBullet::clear()
{
    tweener.kill();
    for (SpriteAnimation& tile : _column)
        tile.stop();
    _column.hideAll();
    object().hide();
}
