// The lights go out, and the hero must follow a path of tiles to the boss star before they run out.
//
// countI: the tiles. valInt: those with a sign. timeF: how long one waits. gapTimeF to doubleDelay: between two.

#include "board/MapGenerator.h"
#include "bosses/BossController.h"
#include "bosses/radio/Radio.h"
#include "bosses/radio/RadioLight.h"
#include "engine/core/Preferences.h"
#include "framework/ColorUtil.h"
#include "hero/Prince.h"
#include "services/AudioController.h"
#include "services/UserDataController.h"

#include <algorithm>

namespace {

constexpr float SETTLED_Y = 171;
constexpr float SETTLE_TIME = 0.5f;
constexpr float DARK_TIME = 2;
// Added to a tile's life in generateTangle, so the red phase doesn't shorten the time that the
// set-up grants.
constexpr float MISSED_TIME = 0.5f; // a tile is red for this long before it hurts
constexpr float COMPLETED_TIME = 0.4f;
constexpr float MARK_TIME = 1.5f;
constexpr float MARK_FADE_TIME = 0.2f;
constexpr float FOLLOW_TIME = 0.2f;

void miss(TangleData& entry)
{
    entry.isMiss = true;
    entry.tile->fail();
}

} // namespace

void Radio::tangel()
{
    // The first tangle alone settles the boss at his new height and lifts the hero's restrictions;
    // later ones find the flag set.
    if (!std::exchange(hasChangedMap, true)) {
        tween::moveLocalY(*tf, SETTLED_Y, SETTLE_TIME);
        game().cancleRestrict();
        hero().removeRestrict();
    }
    play(idle, ENDLESS);
    hero().onTanglePre();
    spotLight->object().show();
    spotLight->object().position = hero().tf->position;
    // The light is placed on the hero but kept off, so the screen is fully dark until tangleStart.
    spotLight->setSpotOn(false);
    audio().play("radio/bass");
    stepAfter(DARK_TIME, [this] { tangleStart(); });
}

void Radio::tangleStart()
{
    spotLight->setSpotOn(true);
    audio().play("radio/spotlight");
    // Laid only now, after the dark, because the path starts from the cell where the hero stands
    // at this moment.
    tangleDatas = layTanglePath(hero().curPos(), *_curAttackData, checkMoveble);
    isTangleHit = curTangleComplete = false;
    updateHandler = &Radio::tangleUpdate;
    moveCompleteHandler = &Radio::onMoveCompleteTangle;
    runStep(generateTangleOneByOne());
    play(attack2, ENDLESS);
}

bool Radio::checkMoveble(Cell val)
{
    return board().getGridData(val) != nullptr;
}

Routine Radio::generateTangleOneByOne()
{
    // The hero's own cell counts as the one before the first tile, so the first arrow points away
    // from the hero.
    Cell last = hero().curPos();
    for (_attackCount = 0; _attackCount < _curAttackData->countI; ++_attackCount) {
        TangleData& entry = tangleDatas[std::size_t(_attackCount)];
        co_await seconds(entry.delay);
        // A newcomer is let go as the second tile opens, and anyone else as the first one does.
        if (_attackCount == (_shouldHold ? 1 : 0))
            hero().onTangleStart();
        // The exchange passes on the previous cell and keeps this one for the next arrow.
        generateTangle(entry, std::exchange(last, entry.loc));
        // True at the second-to-last tile: for a path of 5, when the count is 3 and the fourth
        // tile has just opened.
        if (_attackCount + 2 == _curAttackData->countI)
            game().boss->tangleTofinish(tangleDatas.back().loc);
    }
}

void Radio::generateTangle(TangleData& d, Cell lastLoc)
{
    d.tile = &tangleTfs.takeLast([this]() -> auto& { return root->addChild("path tile").add<TangleTile>(); });
    d.tile->object().position = cellPosition(d.loc);
    d.tile->open(d.loc - lastLoc, d.isRed, _attackCount);
    // With a timeF of 2 the life is 2.5. The tile turns red when 0.5 is left, which is after the
    // full 2 seconds.
    d.life = _curAttackData->timeF + MISSED_TIME;
}

void Radio::tangleUpdate()
{
    for (TangleData& entry : tangleDatas) {
        if (!entry.isAlive())
            continue;
        entry.life -= deltaTime();
        if (!entry.isAlive()) {
            // The pointer is cleared along with the hiding, as the pool may hand the same tile to
            // another entry.
            std::exchange(entry.tile, nullptr)->object().hide();
            // A completed tile runs out in the same way but costs nothing.
            if (!entry.isComplete)
                hero().hurt(1, HurtType::NONE);
        } else if (entry.life < MISSED_TIME && entry.awaitsStep()) {
            // This only marks the tile and turns it red; the wound comes when its life ends.
            miss(entry);
        }
    }
    // The count has to be checked too, or the round could end in a pause between two tiles, when
    // none is alive.
    if (_attackCount == _curAttackData->countI && std::ranges::none_of(tangleDatas, &TangleData::isAlive))
        tangleRoundEnd();
}

void Radio::onMoveCompleteTangle(Cell loc)
{
    // Once the last tile is completed, further moves are neither judged nor followed by the
    // spotlight.
    if (curTangleComplete)
        return;
    // A step on to an entry already missed does nothing but move the light, while a cell with no
    // entry to judge counts as off the path.
    TangleData* entry = entryToJudge(tangleDatas, loc);
    if (!entry)
        stepOffPath(loc);
    else if (!entry->isMiss)
        stepOnPath(*entry);
    spotlightTweener.kill();
    spotlightTweener = tween::moveLocal(spotLight->object(), hero().tf->position, FOLLOW_TIME).ease(Ease::OutQuad);
}

void Radio::stepOffPath(Cell loc)
{
    audio().play("radio/step-wrong");
    // Only the first wrong step after a correct one hurts. Right, wrong, wrong costs one wound,
    // and wrong steps before the first correct one cost none.
    if (std::exchange(isTangleHit, false)) {
        logDebug("tanglehurt:wrong");
        hero().hurt(1, HurtType::NONE);
    }
    SpriteRenderer& mark = tangleWrong.takeLast([this]() -> auto& {
        return addSprite(*root, "bosses/radio/wrong-mark", {0, 0}, RadioOrder::WRONG_MARK);
    });
    mark.object().position = cellPosition(loc);
    mark.color = RADIO_RED;
    ColorUtil::doFade(mark, 0.0f, MARK_FADE_TIME).delay(MARK_TIME).onComplete([&mark] { mark.object().hide(); });
}

void Radio::stepOnPath(TangleData& entry)
{
    // A stop sign is tested first, so such a tile is missed and can't be completed.
    if (entry.tile->forbids()) {
        miss(entry);
        hero().hurt(1, HurtType::NONE);
        audio().play("radio/step-wrong");
        return;
    }
    entry.tile->complete();
    // The tile lingers for 0.4 seconds more. That is below MISSED_TIME, so tangleUpdate relies on
    // awaitsStep() to keep a completed tile from being marked as missed.
    entry.life = COMPLETED_TIME;
    entry.isComplete = isTangleHit = true;
    audio().play("radio/step");
    // The first correct step ever made is stored, which ends the newcomer's hold for later fights
    // as well.
    if (std::exchange(_shouldHold, false))
        prefs().setInt(UserDataController::CACHE_TANGLE_RIGHT, 1);
    // The last entry alone decides this, whatever became of the earlier ones.
    curTangleComplete = tangleDatas[std::size_t(_curAttackData->countI - 1)].isComplete;
}

void Radio::tangleRoundEnd()
{
    // Handlers and path are gone before the round ends, so nothing judges the hero against an old
    // path.
    dropHandlers();
    clearData();
    onRoundEnd();
}

/// Wrong marks are left to fade.
void Radio::clearData()
{
    tangleDatas.clear();
    tangleTfs.hideAll();
    // Putting the light away also ends its follow tween, which would otherwise go on moving it.
    putAway(spotLight->object());
}
