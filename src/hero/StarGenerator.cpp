/*
 * Keeps one star coming back: it appears, waits to be eaten, hides, and returns after a gap. The
 * wait is counted only while the star's object is hidden, and _isGap separately tells whether it
 * can be eaten. Eating takes two calls: checkEat answers and plays the note, then onEat runs the
 * effects and hides the star. The init call picks how cells are chosen, by the map's width.
 */
#include "hero/StarGenerator.h"

#include "board/GameController.h"
#include "board/MapGenerator.h"
#include "engine/core/ObjectPool.h"
#include "hero/Prince.h"
#include "screens/play/MainUI.h"
#include "services/AudioController.h"

namespace {

constexpr int STAR_ORDER = 915;
constexpr int SHOW_RATE = 16;
constexpr int IDLE_RATE = 8;
constexpr int SCALE_NOTES = 8;
constexpr float FLIGHT_TIME = 0.5f;
constexpr float NEVER = 2147483648.0f;

Object& starUIEffect(Object& parent)
{
    return addSprite(parent, "play/star", {0, 0}, 0, SortingLayer::Effect2).object();
}

} // namespace

void StarGenerator::awake()
{
    star = &object().addChild("star");
    Object& glow = addSprite(*star, "play/star-glow").object();
    tween::scale(glow, Vec2{0.8f}, 0.6f).loops(ENDLESS, Loop::Yoyo);
    ani = &addAnimation(*star, "play/star");
    _eatBurst = &addAnimation(object(), "play/star-eat", {0, 0}, 0, SortingLayer::Effect);
    _eatBurst->frameRate = 20;
    _eatBurst->object().hide();
}

void StarGenerator::init(const MapData& map)
{
    generateGap = USUAL_GAP;
    hideStar();
    generateHandler = map.max.x > 2 ? &StarGenerator::farestGenerate : &StarGenerator::randomGenerate;
}

void StarGenerator::hideStar()
{
    _isGap = true;
    ani->stop(false);
    star->hide();
}

void StarGenerator::onUpdate()
{
    if (star->isActive())
        return;
    _timeCount += deltaTime();
    // Summed frame times can fall a hair short of the gap, and the tolerance saves waiting one
    // more frame.
    if (_timeCount >= generateGap - TIME_EPSILON) {
        _timeCount = 0;
        generate();
    }
}

void StarGenerator::farestGenerate()
{
    // The last star's cell may have crumbled since, or be a hole in this level.
    starLocation = board().farthestFreeCell(hero().next()).value_or(board().nearestSpawnCell(starLocation));
}

void StarGenerator::randomGenerate()
{
    const auto& cells = board().sortedMapList;
    auto index = std::size_t(rng().range(0, int(cells.size()) - 1));
    // Steps off the hero's cell to the next in the list, wrapping at the end: with 12 cells, index
    // 11 becomes 0. The list must not be empty.
    if (cells[index]->location == hero().curPos())
        index = (index + 1) % cells.size();
    starLocation = cells[index]->location;
}

void StarGenerator::generate()
{
    (this->*generateHandler)();
    star->position = cellPosition(starLocation);
    star->show();
    // The star can't be eaten while it is still appearing; the callback below lifts this.
    _isGap = true;
    ani->spr().sortingOrder = rowOrder(STAR_ORDER, starLocation.y);
    ani->frameRate = SHOW_RATE;
    ani->play(frames("play/star-show"), 1, [this] {
        _isGap = false;
        ani->frameRate = IDLE_RATE;
        ani->play(frames("play/star"), ENDLESS);
        // The hero may already stand on this cell, and no further move would trigger the check. It
        // has to follow the clearing of _isGap, or eatableCell would still be empty.
        hero().checkEat();
    });
}

bool StarGenerator::checkEat(Cell pos)
{
    // An empty optional equals no cell, so this also covers the star that can't be eaten yet.
    if (eatableCell() != pos)
        return false;
    // The notes go round in eights: a count of 9 plays star-1.
    audio().play(fmt::format("pickups/star-{}", game().starCount() % SCALE_NOTES));
    return true;
}

void StarGenerator::onEat(int _starAmount, int _curStarCount)
{
    flyToCounter(_starAmount, _curStarCount);
    _eatBurst->object().position = star->position;
    _eatBurst->object().show();
    _eatBurst->play(1, false, [](Object& burst) { burst.hide(); });
    hideStar();
}

void StarGenerator::flyToCounter(int starAmount, int starCount)
{
    const Vec2 target = game().ui->getStarPos();
    // A pooled copy makes the flight, which leaves the star itself free to be hidden and placed
    // again meanwhile.
    Object& copy = *global().getCurPool().spawn(starUIEffect, object());
    copy.position = star->position;
    tween::moveX(copy, target.x, FLIGHT_TIME).ease(Ease::OutQuad);
    tween::scale(copy, Vec2{0.5f}, FLIGHT_TIME).ease(Ease::InQuad);
    // All three tweens last equally long, so this one's end can retire the copy. The different
    // easings of x and y bend the path into a curve. Amount and count are captured by value, as
    // they were when the star was eaten.
    tween::moveY(copy, target.y, FLIGHT_TIME).ease(Ease::Linear).onComplete([&copy, starAmount, starCount] {
        global().getCurPool().despawn(copy);
        game().ui->playStarEffect(starAmount, starCount);
    });
}

void StarGenerator::onBossShowStart()
{
    // So long a gap that the wait doesn't run out in practice, until init or changeGap sets
    // another.
    generateGap = NEVER;
    _isGap = true;
}

void StarGenerator::onReduce()
{
    hideStar();
}
