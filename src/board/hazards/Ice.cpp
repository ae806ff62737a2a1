/*
 * Moves a block of ice from outside the board to its cell and keeps it there until it is worn
 * away. show() plays the appearance, whose end starts slide(), whose end calls showIce() to
 * register the block with the board. From then on onStepped() counts it down. The tween handle is
 * shared by slide and melting, and _des must stay the same while the board holds the block.
 */
#include "board/hazards/Ice.h"

#include "board/GameController.h"
#include "board/MapGenerator.h"
#include "board/hazards/WarningLane.h"
#include "engine/motion/Animator.h"
#include "hero/Prince.h"
#include "services/AudioController.h"

namespace {

constexpr int SLIDING_ORDER = 999;
constexpr int LYING_ORDER = -1;
constexpr int CELLS_OUTSIDE = 2;
constexpr float REACH = 10;
constexpr float ROCK_ANGLE = 8;
constexpr float ROCK_TIME = 0.3f;
constexpr float MELT_TIME = 0.2f;
constexpr std::string_view LIFE_FRAMES[] = {"play/ice-life1", "play/ice-life2", "play/ice-life3"};

// Picks one of four straight ways in. With max {4, 6} and des {2, 3} the starts are {-2, 3}, {6,
// 3}, {2, 8} and {2, -2}.
Cell drawStart(Cell des, Cell max)
{
    const Cell starts[] = {{-CELLS_OUTSIDE, des.y},
                           {max.x + CELLS_OUTSIDE, des.y},
                           {des.x, max.y + CELLS_OUTSIDE},
                           {des.x, -CELLS_OUTSIDE}};
    return starts[rng().range(0, int(std::size(starts)))];
}

} // namespace

Ice& addIce(Object& parent)
{
    return addAnimation(parent, "play/ice-show").object().add<Ice>();
}

void Ice::awake()
{
    sprAni = object().get<SpriteAnimation>();
    animator = &object().add<Animator>();
    // The last key equals the first, so the loop has no jump.
    animator->state("slide", ROCK_TIME)
        .rotation(object(), {{0, -ROCK_ANGLE}, {ROCK_TIME / 2, ROCK_ANGLE}, {ROCK_TIME, -ROCK_ANGLE}})
        .loop();
    _warning = &object().parent()->addChild("ice lane").add<WarningLane>(sprite("play/ice-warning"));
}

void Ice::show(float speed, Cell des)
{
    _des = des;
    const Cell start = drawStart(des, board().curMapData->max);
    animator->setEnabled(false);
    object().position = cellPosition(start);
    object().rotation = 0;
    object().show();
    // Melting left a reused block transparent.
    sprAni->spr().color = WHITE;
    sprAni->spr().sortingOrder = SLIDING_ORDER;
    sprAni->play(frames("play/ice-show"), 1, [this, speed] { slide(speed); });
    _warning->show(start, des); // on a narrow screen the block itself starts out of sight
}

void Ice::slide(float speed)
{
    animator->setEnabled(true);
    sprAni->play(frames("play/ice-run"), ENDLESS);
    tweener = tween::moveLocal(object(), cellPosition(_des), speed)
                  .speedBased()
                  .ease(Ease::Linear)
                  .onUpdate([this] { hero().checkHitDis(object().worldPosition(), REACH); })
                  .onComplete([this] { showIce(); });
}

void Ice::showIce()
{
    tweener.kill();
    _warning->hide();
    sprAni->spr().sortingOrder = LYING_ORDER;
    board().putIceOnMap(this, _des);
    audio().play("board/ice");
    // The rocking must stop first, or it would turn the block again after the reset.
    animator->setEnabled(false);
    object().rotation = 0;
    _life = int(std::size(LIFE_FRAMES));
    showLife();
}

void Ice::showLife()
{
    // Life 3 shows "ice-life3", and the steps lead down to "ice-life1".
    sprAni->play(frames(LIFE_FRAMES[_life - 1]), ENDLESS);
}

void Ice::onStepped()
{
    if (--_life > 0)
        return showLife();
    // The cell is given back before the fade, so the floor is no longer ice while the block melts.
    board().clearIceOnMap(this, _des);
    sprAni->stop();
    tweener = tween::alpha(sprAni->spr(), 0, MELT_TIME).onComplete([this] { object().hide(); });
}

void Ice::clear()
{
    object().hide();
    _warning->hide();
    // A block caught on its way must not land later.
    tweener.kill();
    sprAni->stop();
    board().clearIceOnMap(this, _des);
}
