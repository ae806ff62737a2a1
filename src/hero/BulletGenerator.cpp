/*
 * Launches waves of bullets along the rows and columns of the board and checks them against the
 * hero. Each update runs the current collision handler, then counts time until the next wave. A
 * wave draws its lanes one by one, and each lane is turned into a start, an end and a tween. A
 * bullet that hits something or arrives is hidden for reuse, with or without a burst. The star
 * count sets speed, gap and wave size, while the bonus modes swap the handler, the look and the
 * added speed.
 */
#include "hero/BulletGenerator.h"

#include "board/GameController.h"
#include "board/MapGenerator.h"
#include "engine/core/ObjectPool.h"
#include "engine/render/ParticleSystem.h"
#include "hero/Prince.h"
#include "services/AudioController.h"

#include <algorithm>
#include <optional>

namespace {

constexpr float REACH = 20;
constexpr float LAUNCH_DELAY = 0.6f;
constexpr float SCREEN_MARGIN = 15;
// Vertical bullets start this much farther out than horizontal ones.
constexpr float COLUMN_RUN_UP = 50;
// Seconds of coin mode left when the coins begin to flicker.
constexpr float FLICKER_TIME = 3;
constexpr int UPWARD_ORDER = 1000;
constexpr int DOWNWARD_ORDER = 0;
constexpr int ROW_ORDER = 940;

ParticleSettings explosion(const std::vector<Color>& colors)
{
    return {.sprites = {sprite("play/shard"), sprite("play/spark"), sprite("play/dot")},
            .burst = 12,
            .lifetime = {0.25f, 0.5f},
            .speed = {60, 150},
            .drag = 4,
            .size = {6, 12},
            .endSize = 0.3f,
            .rotation = {0, 360},
            .colors = colors,
            .maxParticles = 12,
            .sortingLayer = SortingLayer::Default};
}

} // namespace

// Also undoes whatever bonus mode was running. Only a pointer to the map is kept, so the map must
// outlive its use here.
void BulletGenerator::init(const MapData& map)
{
    _mapData = &map;
    _bulletHurtVal = 1;
    _additionSpeed = 0;
    _collisionHandler = &BulletGenerator::bulletCollision;
    _isBulletRotate = map.isBulletRotate;
    bulletSpr = curSpr = map.bulletSprs;
    // Needs bulletSpr, which is set just above.
    buildFlicker();

    const float left = object().toLocal({SCREEN_MARGIN - setting()._screenWidth / 2, 0}).x;
    _startPos = {left, left - COLUMN_RUN_UP};
    // Lies as far beyond the last cell as _startPos lies before the local origin.
    _endPos = cellPosition(map.max) - _startPos;
    if (map.restrictBeforeBoss)
        setLanes(map.minLoc, map.maxLoc);
    else
        cancleRestrict();

    _maxBulletNum = std::max(map.max.x, map.max.y);
    // Sets the starting speed, gap and wave size. It needs _maxBulletNum, and the next line needs
    // the gap it computes.
    onEat(0);
    _gerTimeCount = _gap; // the first wave leaves with the first move
    _paused = false;
}

// Blends each range by the share of stars eaten: 5 of 20 stars gives a quarter of the way from x
// to y. Beyond maxStar the last values stay. Bullets already in flight keep the speed their tween
// was made with.
void BulletGenerator::onEat(int starCount)
{
    if (starCount > _mapData->maxStar)
        return;
    // Zero stars is handled apart, so a map with maxStar 0 doesn't divide by zero.
    const float progress = starCount == 0 ? 0 : float(starCount) / float(_mapData->maxStar);
    const auto ramp = [progress](Vec2 range) { return blend(range.x, range.y, progress); };
    _speed = ramp(_mapData->bulletSpeedRange);
    _gap = ramp(_mapData->bulletGerGap);
    _bulletNumRates.build(ramp(_mapData->bulletNumRefValRange), _maxBulletNum);
}

// Both cells are inclusive: columns 2 to 5 make sizeX 4.
void BulletGenerator::setLanes(Cell first, Cell last)
{
    _firstLane = first;
    sizeX = last.x - first.x + 1;
    sizeY = last.y - first.y + 1;
}

void BulletGenerator::cancleRestrict()
{
    setLanes({0, 0}, _mapData->max);
}

void BulletGenerator::calMax(int idx)
{
    // For max {8, 8}, shrink 0 leaves cells 0 to 7 and shrink 1 leaves 0 to 6.
    const Cell last = _mapData->max - (idx + 1);
    setLanes({0, 0}, last);
    _maxBulletNum = std::max(last.x, last.y);
}

// Collisions run before the pause check, so the time of coin mode goes on counting during a pause.
void BulletGenerator::onUpdate()
{
    (this->*_collisionHandler)();
    if (_paused)
        return;
    _gerTimeCount += deltaTime();
    if (_gerTimeCount >= _gap - TIME_EPSILON) {
        _gerTimeCount = 0;
        generate();
    }
}

void BulletGenerator::pause()
{
    _paused = true;
    bullets.forEachActive([this](BulletData& bullet) { onHitWall(bullet, true); });
}

void BulletGenerator::resume()
{
    _paused = false;
    _gerTimeCount = 0;
    generate();
}

void BulletGenerator::clear()
{
    bullets.forEachActive([this](BulletData& bullet) { onHitWall(bullet, false); });
    // The list is emptied before its effects are destroyed, so getExplodeParicle can't hand out a
    // dead one. Effects made afterwards take the colours of the current map.
    for (ParticleSystem* effect : std::exchange(bulletExplodeList, {}))
        effect->object().destroy();
}

void BulletGenerator::generate()
{
    // At least one bullet is asked for, even when the draw gives none.
    const int count = std::max(_bulletNumRates.draw(_maxBulletNum), 1);
    bulletIdxList.clear();
    for (int i = 0; i < count; ++i) {
        const std::optional<int> lane = drawLane();
        if (!lane)
            break; // each lane left would cross the wave's last free column or row
        launch(*lane);
    }
}

// Both directions of a line give the same number. With 3 columns and 4 rows, lanes 6 and 10 both
// give 3 + 2 = 5, which is row 2. Rows use lane % sizeY without taking off the column lanes first,
// and aim must use the same formula.
int BulletGenerator::lineOf(int lane) const
{
    return lane < 2 * sizeX ? lane % sizeX : sizeX + lane % sizeY;
}

/// One of the lanes that the wave has not taken, at random, among those that leave a column and a row of the lane box
/// that none of its bullets crosses: a wave that crossed them all would hit the hero wherever he stood.
std::optional<int> BulletGenerator::drawLane()
{
    const auto isCrossed = [this](int line) {
        return std::ranges::any_of(bulletIdxList, [this, line](int taken) { return lineOf(taken) == line; });
    };
    int columnsCrossed = 0;
    for (int line = 0; line < sizeX; ++line)
        columnsCrossed += isCrossed(line);
    int rowsCrossed = 0;
    for (int line = sizeX; line < sizeX + sizeY; ++line)
        rowsCrossed += isCrossed(line);

    const auto isOpen = [&](int lane) {
        if (std::ranges::binary_search(bulletIdxList, lane))
            return false;
        const int line = lineOf(lane);
        // With 3 columns and 2 crossed, the third is closed to both directions. A line already
        // crossed stays open to the opposite lane, since that costs no further free line.
        const bool isLastFree = line < sizeX ? columnsCrossed == sizeX - 1 : rowsCrossed == sizeY - 1;
        return !isLastFree || isCrossed(line);
    };
    int open = 0;
    for (int lane = 0; lane < laneCount(); ++lane)
        open += isOpen(lane);
    if (open == 0)
        return std::nullopt;

    // Counts down on open lanes only. With lanes 1, 4 and 5 open and a skip of 1, the walk passes
    // 1 and stops at 4. The skip must stay below the open count, or the walk would run off the
    // end.
    int skip = rng().range(0, open);
    int lane = 0;
    while (!isOpen(lane) || skip-- > 0)
        ++lane;
    // Inserted in rising order, because isOpen looks lanes up by binary search.
    bulletIdxList.insert(std::ranges::upper_bound(bulletIdxList, lane), lane);
    return lane;
}

void BulletGenerator::launch(int lane)
{
    BulletData& bullet = bullets.takeFirst([this]() -> auto& {
        return global().getCurPool().spawn(global().prefabSetting->bullet, object())->add<BulletData>();
    });
    bullet.isAppearing = true;
    // The bullet takes its look when the appearing frames end, so it picks up a mode that began in
    // the meantime.
    bullet.ani->play(frames("play/bullet-appear"), 1, [this, &bullet] { dress(bullet); });
    // Must come before fly, which reads the end point and isVerticle.
    aim(bullet, lane);
    fly(bullet).delay(LAUNCH_DELAY);
}

// Places the bullet at one end of its line and stores the other. With 3 columns, lane 4 is column
// 1 downwards: it starts at _endPos.y and ends at _startPos.y.
void BulletGenerator::aim(BulletData& bullet, int lane) const
{
    bullet.isVerticle = lane < 2 * sizeX;
    const bool isForward = bullet.isVerticle ? lane < sizeX : lane < 2 * sizeX + sizeY;
    const Cell line = _firstLane + Cell{lane % sizeX, lane % sizeY};
    const int axis = bullet.isVerticle ? 1 : 0;

    // Only the coordinate across the flight is kept from the cell; the one along it is overwritten
    // below.
    Vec2 start = bullet.endpos = cellPosition(line);
    start[axis] = (isForward ? _startPos : _endPos)[axis];
    bullet.endpos[axis] = (isForward ? _endPos : _startPos)[axis];
    bullet.object().position = start;
    // The index runs rightwards 0, upwards 1, leftwards 2, downwards 3.
    bullet.object().rotation = _isBulletRotate ? Config::Rotation[std::size_t(axis + (isForward ? 0 : 2))] : 0;
    bullet.ani->spr().sortingOrder = !bullet.isVerticle ? rowOrder(ROW_ORDER, line.y)
                                     : isForward        ? UPWARD_ORDER
                                                        : DOWNWARD_ORDER;
}

// Starts from wherever the bullet is now, so it serves both for a launch and for a change of speed
// in flight. The old tween has to be killed, or two would move the same bullet.
Tween BulletGenerator::fly(BulletData& bullet)
{
    bullet.tweener.kill();
    bullet.tweener = tween::moveLocal(bullet.object(), bullet.endpos, _speed + _additionSpeed)
                         .speedBased()
                         .ease(Ease::Linear)
                         .onComplete([this, &bullet] { onHitWall(bullet, false); });
    if (bullet.isVerticle && wallCollision) {
        bullet.tweener.onUpdate([this, &bullet] {
            wallCollision(bullet.object(), [this](Object& tf, bool isParticle) { onHitWall(tf, isParticle); });
        });
    }
    return bullet.tweener;
}

// Stops at the first hit, so at most one bullet hurts the hero in an update.
void BulletGenerator::bulletCollision()
{
    for (BulletData& bullet : bullets)
        if (bullet.object().isActive() && hero().checkHitDis(bullet.object().worldPosition(), REACH, _bulletHurtVal))
            return onHitWall(bullet, true);
}

// Stands in for bulletCollision during coin mode: touching a bullet pays instead of hurting, and
// several can be collected in one update. It counts the time but doesn't end the mode;
// cancelTransferCoin does.
void BulletGenerator::coinCollistion()
{
    _coinRemainTime -= deltaTime();
    bullets.forEachActive([this](BulletData& coin) {
        if (!hero().checkDis(coin.object().worldPosition(), REACH))
            return;
        game().onEatCoin(setting().valPerCoinInCollision, false);
        audio().play("pickups/coin");
        onHitWall(coin, true);
    });
    logDebug("_coinRemainTime:{}_isReadyToTrans:{}", _coinRemainTime, _isReadyToTrans);
    // The exchange runs only once the time is short, so the flicker starts a single time. A 10
    // second effect starts it after about 7.
    if (_coinRemainTime < FLICKER_TIME && !std::exchange(_isReadyToTrans, true))
        dressAll(transSpr, true);
}

void BulletGenerator::onHitWall(BulletData& t, bool isParticle)
{
    t.tweener.kill();
    t.ani->stop(false);
    t.object().hide();
    if (!isParticle)
        return;
    ParticleSystem& effect = getExplodeParicle();
    effect.object().position = t.object().position;
    // The burst is drawn at the depth of the bullet it replaces.
    effect.settings.sortingOrder = t.ani->spr().sortingOrder;
    effect.play();
}

void BulletGenerator::onHitWall(Object& tf, bool isParticle)
{
    // A bullet already hidden is skipped, so a repeated report can't burst it twice.
    if (auto* bullet = tf.get<BulletData>(); bullet && tf.isActive())
        onHitWall(*bullet, isParticle);
}

// Reuses an effect that has finished, and adds one only when all are still playing.
ParticleSystem& BulletGenerator::getExplodeParicle()
{
    for (ParticleSystem* effect : bulletExplodeList)
        if (!effect->isPlaying())
            return *effect;
    return *bulletExplodeList.emplace_back(&addParticles(object(), explosion(_mapData->bulletExplode)));
}
