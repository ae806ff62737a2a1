/*
 * Runs hazards that each start with one call and go on by themselves in tweens and routines: a
 * blinking marker, burning tiles and sliding beams. Markers and beams come from the pool that
 * init() looks up, so init() has to run before them. The tiles are the board's own, recoloured
 * from `_flowerList`, which also serves to restore them. Beams along columns are kept in lists for
 * clearLazer().
 */
#include "bosses/prototype/Boss.h"

#include "board/GameController.h"
#include "board/MapGenerator.h"
#include "engine/core/ObjectPool.h"
#include "framework/ColorUtil.h"
#include "hero/Prince.h"

namespace {

constexpr float MARKER_REACH = 20;
constexpr float FLOWER_REACH = 15;
constexpr float BEAM_REACH = 20;
constexpr Vec2 THIN_BEAM{0.2f, 30};
constexpr float BEAM_GAP = 4;

Cell mirrorOf(Cell cell)
{
    return {board().curMapData->max.x - cell.x, cell.y};
}

/// The cells of the left half that are free together with their mirror cells.
std::vector<Cell> freePairs()
{
    // Relies on a list sorted by column: the loop stops at the first cell past the middle and
    // would miss any left one after it.
    const auto& cells = board().sortedMapList;
    std::vector<Cell> pairs;
    for (std::size_t i = 0; i < cells.size() / 2 && 2 * cells[i]->location.x <= board().curMapData->max.x; ++i)
        if (game().checkMovable(cells[i]->location) && game().checkMovable(mirrorOf(cells[i]->location)))
            pairs.push_back(cells[i]->location);
    return pairs;
}

float wrapInto(float place, float last)
{
    if (last <= 0) // a single column or row
        return 0;
    // With `last` 8, -3 becomes 5 and 10 becomes 2, while 0 and 8 both stay as they are.
    if (place < 0)
        return place + last * std::ceil(-place / last);
    return place > last ? place - last * std::ceil(place / last - 1) : place;
}

} // namespace

void Boss::init()
{
    if (_pool)
        return;
    _pool = &global().getCurPool();
    coin = global().prefabSetting->coin;
}

void Boss::generateCoin()
{
    generateCoin(game().getPrinceLocation());
}

void Boss::generateCoin(Cell heroPos)
{
    Object& marker = *(_curCoin = _pool->spawn(coin, *root));
    marker.position = cellPosition(heroPos);
    auto& picture = *marker.get<SpriteRenderer>();
    picture.color = WHITE;
    ColorUtil::doFade(picture, 0.0f, 0.2f).loops(4, Loop::Yoyo).onComplete([this, &marker, heroPos] {
        // Another marker may have been spawned during the blinking; onCoinLand() blocks the cell
        // with `_curCoin`, so it is set back to this one.
        _curCoin = &marker;
        onCoinLand(marker.worldPosition(), heroPos);
    });
}

void Boss::onCoinLand(Vec2 coinPos, Cell coinLoc)
{
    hero().checkHitDis(coinPos, MARKER_REACH);
    board().putSthOnMap(_curCoin, coinLoc);
}

void Boss::generateFlower(int availableNum)
{
    std::vector<Cell> pairs = freePairs();
    for (int spared = 0; spared < availableNum && !pairs.empty(); ++spared)
        pairs.erase(pairs.begin() + rng().index(pairs));
    _flowerList.clear();
    for (const Cell cell : pairs) {
        // A pair burns on the left only, on the right only or on both sides, never on neither.
        // With even tosses, that is 1/4, 1/2 and 1/4.
        const bool onTheLeft = rng().coinToss();
        if (onTheLeft)
            _flowerList.push_back(cell);
        if (!onTheLeft || rng().coinToss())
            _flowerList.push_back(mirrorOf(cell));
    }
    startRoutine(drawFlower());
}

Routine Boss::drawFlower()
{
    // By index, as generateFlower() can refill the list while this routine sleeps, which would
    // break an iterator.
    for (std::size_t i = 0; i < _flowerList.size(); ++i) {
        const Cell cell = _flowerList[i];
        co_await seconds(0.1f);
        board().getGridData(cell)->tile->color = rgb(0xff0000);
    }
    co_await seconds(2);
    paintFlowers(BLACK);
    for (const Cell cell : _flowerList)
        if (hero().checkHitDis(root->toWorld(cellPosition(cell)), FLOWER_REACH))
            break;
    co_await seconds(1);
    cleanFlower();
}

void Boss::cleanFlower()
{
    paintFlowers(WHITE);
}

void Boss::paintFlowers(Color color)
{
    for (const Cell cell : _flowerList)
        board().getGridData(cell)->tile->color = color;
}

void Boss::generateLazer(int lazerNum, bool /*isMoveing*/)
{
    if (lazerNum <= 0)
        return;
    const int way = rng().range(0, 4);
    const int axis = way / 2;
    const auto last = float(board().curMapData->max[axis]);
    const float gap = (way % 2 == 0 ? -last : last) / float(lazerNum);
    const auto heroAt = float(game().getPrinceLocation()[axis]);
    // The first beam slides from the hero's place, shifted if it would leave the board: with
    // `last` 8 and `gap` 2, a hero at 7 gives a start of 6 and a slide to 8.
    const float start = heroAt + gap < 0 ? -gap : heroAt + gap > last ? last - gap : heroAt;
    startRoutine(axis == 0 ? startAlazerX(lazerNum, gap, start) : startAlazerY(lazerNum, gap, start));
}

Routine Boss::sweep(int axis, int num, float gap, float startIdx)
{
    for (int i = 0; i < num; ++i) {
        const float end = wrapInto(startIdx + float(i + 1) * gap, float(board().curMapData->max[axis]));
        fireBeam(axis, (end - gap) * Setting::gridSize, end * Setting::gridSize);
        co_await seconds(BEAM_GAP);
    }
    co_await nextFrame();
}

void Boss::fireBeam(int axis, float from, float to)
{
    Object& beam = *_pool->spawn(global().prefabSetting->lazer, *root);
    beam.position[axis] = from;
    beam.scale = THIN_BEAM;
    beam.rotation = axis == 0 ? 0 : 90;
    // Tied to the half second from 1.6 to 2.1, so the beam does not hurt while it slides.
    const auto burn = [&beam, axis] {
        const Vec2 at = beam.worldPosition();
        axis == 0 ? hero().checkHitDisx(at.x, BEAM_REACH) : hero().checkHitDisY(at.y, BEAM_REACH);
    };
    // A column beam is only hidden, since `_lazerList` still holds it and clearLazer() returns it;
    // a row beam goes back to the pool here.
    const auto vanish = [this, &beam, axis] { axis == 0 ? beam.hide() : _pool->despawn(beam); };
    const Sequence life = tween::sequence(beam)
                              .append(tween::value(beam, beam.position[axis], to, 1.5f))
                              .insert(1.5f, tween::scaleX(beam, 2, 0.5f))
                              .insert(1.6f, tween::value(beam, beam.position[axis], to, 0.5f).onUpdate(burn))
                              .append(tween::scaleX(beam, THIN_BEAM.x, 0.2f).delay(1).onComplete(vanish));
    if (axis == 0) {
        _lazerList.push_back(&beam);
        _lazerSeq.push_back(life);
    }
}

void Boss::clearLazer()
{
    // The tweens die first, or they would go on moving beams that the pool has already taken back.
    for (const Tween& life : std::exchange(_lazerSeq, {}))
        life.kill();
    // Forgotten too: the pool may hand them to a row beam next.
    for (Object* beam : std::exchange(_lazerList, {}))
        _pool->despawn(*beam);
}

void Boss::showAvatar()
{
    hero().showAvatar();
}

void Boss::hideAvatar()
{
    hero().hideAvatar();
}
