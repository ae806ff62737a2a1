/*
 * Takes a bomb through flight, fuse, blast and soot. init starts a tween that ends in land, which
 * puts the bomb on the board and registers it for updates. From then on onUpdate runs the fuse
 * down, and once explodeUpdate has set _isDead it tests the flames against the hero instead. Two
 * animations carry the rest: the end of bomb-ready calls onExplode, and the end of the blast puts
 * out the flames and ends the updates.
 */
#include "bosses/dog/Bomb.h"

#include "board/MapGenerator.h"
#include "bosses/dog/Dog.h"
#include "hero/Prince.h"
#include "services/AudioController.h"

namespace {

constexpr float FLIGHT_TIME = 1;
constexpr float RISE = 50;
constexpr float RISE_TIME = 0.1f;
constexpr float FALL_DELAY = 0.21f;
constexpr float FALL_TIME = 0.9f;

constexpr float LANDING_REACH = 20;
constexpr float BLAST_REACH = 15;
constexpr float FLAME_REACH = 20;

constexpr int FUSE_FRAME_RATE = 8;
constexpr int BLAST_FRAME_RATE = 16;
constexpr int BOMB_ORDER = 910;
constexpr int FLAME_ORDER = 905;

struct Arm {
    Cell step;
    float degrees;
};
constexpr Arm ARMS[]{{{-1, 0}, 180}, {{1, 0}, 0}, {{0, -1}, 270}, {{0, 1}, 90}};

/// Bombs and flames stand a little above the middle of their cell.
Vec2 standingOn(Cell cell)
{
    return cellPosition(cell) + Vec2{0, 10};
}

bool isWithinBounds(Cell cell)
{
    const Cell max = board().curMapData->max;
    return cell.x >= 0 && cell.y >= 0 && cell.x <= max.x && cell.y <= max.y;
}

} // namespace

void Bomb::awake()
{
    tf = &object();
    ani = &tf->add<SpriteAnimation>();
    // The marks are not children of the bomb because they must stay at the target while it flies.
    tip = &addFloorMark(*tf->parent(), "bosses/dog/bomb-mark").object();
    _blastMarks = &addCellMarks(*tf->parent(), "bosses/dog/blast-mark");
}

void Bomb::sortAs(SortingLayer layer, int order)
{
    ani->spr().sortingLayer = layer;
    ani->spr().sortingOrder = order;
}

void Bomb::forEachArmCell(auto visit) const
{
    // Reach is the outer loop, so the four arms grow together. With a range of 2 and the bomb in
    // column 1, the left arm has its tip in column 0, and the cell at -1 is skipped.
    for (int reach = 1; reach <= _attackDis; ++reach)
        for (const Arm& arm : ARMS)
            if (const Cell cell = _location + arm.step * reach; isWithinBounds(cell))
                visit(cell, arm.degrees, reach == _attackDis || !isWithinBounds(cell + arm.step));
}

void Bomb::init(Vec2 initPos, float countDown, int range, Cell loc, int idx, common::callback1<int> callBack)
{
    // The fuse burns only from the landing on, when land() registers for updates, so the 1.11 s of
    // flight (FALL_DELAY + FALL_TIME) come on top of it.
    _time = countDown;
    _attackDis = range;
    _location = loc;
    _idx = idx;
    _callBack = std::move(callBack);
    _isDead = false;

    const Vec2 target = standingOn(loc);
    tip->position = target;
    tip->show();
    tf->setWorldPosition(initPos);
    sortAs(SortingLayer::Effect, DogOrder::WEAPON);
    ani->frameRate = FUSE_FRAME_RATE;
    ani->play(frames("bosses/dog/bomb-fly"), ENDLESS);

    // Reads the local height, so it must follow setWorldPosition, or a reused bomb would rise from
    // its last resting place.
    const Tween rise = tween::moveLocalY(*tf, tf->position.y + RISE, RISE_TIME).ease(Ease::OutQuad);
    _dropTweener.kill();
    _dropTweener = tween::sequence(*tf)
                       .append(tween::moveLocalX(*tf, target.x, FLIGHT_TIME).ease(Ease::Linear))
                       .insert(0, rise.onComplete([] { audio().play("dog/bomb-throw"); }))
                       .insert(FALL_DELAY, tween::moveLocalY(*tf, target.y, FALL_TIME).ease(Ease::InQuad))
                       .onComplete([this] { land(); });
}

void Bomb::land()
{
    sortAs(SortingLayer::Default, rowOrder(BOMB_ORDER, _location.y));
    ani->play(frames("bosses/dog/bomb-land"), 1, [this] {
        ani->play(frames("bosses/dog/bomb-idle"), ENDLESS);
        tip->hide();
    });
    _blastMarks->mark(_location);
    // The same walk later places the flames, which keeps the warned cells and the burning cells
    // alike.
    forEachArmCell([this](Cell cell, float, bool) { _blastMarks->mark(cell); });
    hero().checkHitDis(tf->worldPosition(), LANDING_REACH);
    board().putSthOnMap(tf, _location);
    game().addEventsListener(this);
}

void Bomb::onUpdate()
{
    if (_isDead)
        hurtUpdate();
    else
        explodeUpdate();
}

void Bomb::explodeUpdate()
{
    _time -= deltaTime();
    if (_time > TIME_EPSILON)
        return;
    _isDead = true;
    tip->hide();
    audio().play("dog/bomb-explode");
    ani->play(frames("bosses/dog/bomb-ready"), 1, [this] { onExplode(); });
    board().clearSthOnMap(tf, _location);
    _callBack(_idx);
}

void Bomb::onExplode()
{
    _blastMarks->clear();
    ani->frameRate = BLAST_FRAME_RATE;
    ani->play(frames("bosses/dog/bomb-blast"), 1, [this] {
        explodeAnis.hideAll();
        sortAs(SortingLayer::Board, FLOOR_MARK_ORDER - 1);
        game().removeEventsListener(this);
    });

    bool hasHit = hero().checkHitDis(tf->worldPosition(), BLAST_REACH);
    forEachArmCell([&](Cell cell, float degrees, bool isTip) {
        Object& flame = createAni(cell, frames(isTip ? "bosses/dog/flame-tail" : "bosses/dog/flame-body"));
        flame.rotation = degrees;
        // The flame is made before this test, so the cross is complete even after a hit, while the
        // hero is asked no further in this pass.
        hasHit = hasHit || hero().checkHitDis(flame.worldPosition(), BLAST_REACH);
    });
}

Object& Bomb::createAni(Cell cell, Frames sprs)
{
    SpriteAnimation& flame = explodeAnis.takeFirst(
        [this]() -> SpriteAnimation& { return tf->parent()->addChild("flame").add<SpriteAnimation>(); });
    flame.frameRate = BLAST_FRAME_RATE;
    flame.play(std::move(sprs), 1);
    // With the bomb in row 3, flames in rows 1 and 2 sort as row 3, and one in row 4 keeps its own
    // row.
    flame.spr().sortingOrder = rowOrder(FLAME_ORDER, std::max(cell.y, _location.y)); // never over the blast itself
    flame.object().position = standingOn(cell);
    return flame.object();
}

void Bomb::hurtUpdate()
{
    explodeAnis.forEachActive(
        [](const SpriteAnimation& flame) { hero().checkHitDis(flame.object().worldPosition(), FLAME_REACH); });
}

void Bomb::onHeroDead()
{
    game().removeEventsListener(this);
    // Only the callback goes: the flight runs on to its cell, but land() is not called.
    _dropTweener.onComplete({});
    explodeAnis.hideAll();
}

void Bomb::clear()
{
    // The flight and the animation stop first, since their callbacks would otherwise land or burst
    // a bomb that has been put away.
    _dropTweener.kill();
    ani->stop();
    for (SpriteAnimation& flame : explodeAnis)
        flame.stop();
    explodeAnis.hideAll();
    _blastMarks->clear();
    tip->hide();
    game().removeEventsListener(this);
    board().clearSthOnMap(tf, _location);
    tf->hide();
}
