// callSpider: `countI` spiders hang above the board and drop `gapTimeF` apart, at speed `timeF`, each to a row up to
// `valInt`. A touch nets the hero for `doubleDelay` seconds, or until the third bump.

#include "bosses/halloween/Halloween.h"
#include "bosses/halloween/WitchPumpkin.h"
#include "hero/Prince.h"

#include <algorithm>

using namespace halloween;

namespace {

constexpr float START_HEIGHT = 50; // above half a screen
constexpr float HANG_ROWS = 1.5f;  // above the top row
constexpr int HANG_SCATTER = 15;
constexpr float ARRIVAL_GAP = 0.4f;
constexpr float ARRIVAL_TIME = 0.5f;
constexpr float LURK_TIME = 1;
constexpr float CLIMB_TIME = 1;
constexpr float DROP_SOUND_SHARE = 0.8f;
constexpr float SPIDER_FADE_TIME = 0.1f;
constexpr float SPIDER_RADIUS = 15;
constexpr float THREAD_STRETCH = 15;

constexpr int NET_BUMPS = 3;
constexpr float NET_FADE_TIME = 0.5f;
constexpr std::string_view spiderShowAudio = "spider-show";
constexpr std::string_view witchCallSpiderAudio = "call-spider";

Spider& addSpider(Object& parent)
{
    SpriteAnimation& ani = addAnimation(parent, art("spider"), {0, 0}, AIR_ORDER);
    ani.frameRate = 6;
    ani.playOnStart = true;
    addSprite(ani.object(), art("spider-thread"), {0, 0}, AIR_ORDER - 1).object().scale.y = THREAD_STRETCH;
    return ani.object().add<Spider>();
}

/// The spiders start and end within the screen, so they fade in and out, thread and all.
Tween fadeSpider(Spider& spider, float from, float to)
{
    const auto show = [parts = spider.object().getAll<SpriteRenderer>()](float alpha) {
        for (SpriteRenderer* part : parts)
            part->color.a = alpha;
    };
    // Set right away and not on the first tick: lowerSpider delays this tween, and the spider has
    // to stay unseen until then.
    show(from);
    return tween::value(
        spider.object(), [from] { return from; }, show, to, SPIDER_FADE_TIME);
}

} // namespace

void Halloween::callSpider()
{
    netLifeVal = _curAttackData->doubleDelay;
    play(*witchAni, CALL_SPIDER);
    playSound(witchCallSpiderAudio);

    const float initY = setting()._screenHeight / 2 + START_HEIGHT;
    std::vector<int> used;
    curSpiders.clear();
    for (int i = 0; i < _curAttackData->countI; ++i) {
        // A taken column moves on to the next, round the end: with 3 and 4 used of 0 to 5, a draw
        // of 3 becomes 5. `countI` must not exceed the number of columns, or the search would
        // never end.
        int column = rng().range(0, maxX + 1 - i);
        while (std::ranges::count(used, column) > 0)
            column = (column + 1) % (maxX + 1);
        used.push_back(column);
        lowerSpider(*curSpiders.emplace_back(&getSpider()), {float(column) * Setting::gridSize, initY},
                    ARRIVAL_GAP * float(i));
    }
    // Waits for the last spider to settle: four of them take 0.4 * 3 + 0.5 = 1.7 seconds.
    stepAfter(ARRIVAL_GAP * float(_curAttackData->countI - 1) + ARRIVAL_TIME, [this, initY] {
        play(*witchAni, IDLE_W);
        runStep(spiderAction(_curAttackData->timeF, _curAttackData->gapTimeF, initY));
    });
}

Spider& Halloween::getSpider()
{
    return spiderList.takeFirst([this]() -> Spider& { return addSpider(*root); });
}

void Halloween::lowerSpider(Spider& spider, Vec2 from, float delay)
{
    const float hangY = (float(maxY) + HANG_ROWS) * Setting::gridSize + float(rng().range(-HANG_SCATTER, HANG_SCATTER));
    spider.object().position = from;
    // checkSpiderHit passes over a spider until dropSpider sets this, so one that hangs or is
    // still coming down does no harm.
    spider.hasArrived = false;
    spider.tweener = tween::moveLocalY(spider.object(), hangY, ARRIVAL_TIME).ease(Ease::OutElastic).delay(delay);
    fadeSpider(spider, 0, 1).delay(delay);
    stepAfter(delay + ARRIVAL_GAP, [] { playSound(spiderShowAudio); });
}

// Drops the hanging spiders in random order, each taken off `curSpiders` so that it drops once.
// The round ends `gap` after the last drop begins, whether or not that spider has climbed back.
Routine Halloween::spiderAction(float speed, float gap, float inity)
{
    while (!curSpiders.empty()) {
        Spider* spider = curSpiders[std::size_t(rng().index(curSpiders))];
        std::erase(curSpiders, spider);
        dropSpider(*spider, speed, inity);
        co_await seconds(gap);
    }
    onRoundEnd();
}

void Halloween::dropSpider(Spider& spider, float speed, float inity)
{
    Object& body = spider.object();
    const Cell end{int(body.position.x / Setting::gridSize), rng().range(0, _curAttackData->valInt + 1)};
    const float des = cellPosition(end).y;
    const float dropTime = std::abs(body.position.y - des) / speed;
    if (end.y <= maxY)
        _marks.show({end.x, maxY}, end, 0, dropTime * DROP_SOUND_SHARE);

    spider.hasArrived = true;
    spider.tweener.kill();
    // Drop, lurk and climb, with the fade laid over the end of the climb: after a drop of 2
    // seconds it starts at 3.9 and is done at 4, together with the climb.
    spider.tweener = tween::sequence(body)
                         .append(tween::moveLocalY(body, des, dropTime).ease(Ease::InQuad))
                         .appendInterval(LURK_TIME)
                         .append(tween::moveLocalY(body, inity, CLIMB_TIME).ease(Ease::InBounce))
                         .insert(dropTime + LURK_TIME + CLIMB_TIME - SPIDER_FADE_TIME, fadeSpider(spider, 1, 0))
                         .onComplete([&body] { body.hide(); });
    spider.after((inity - des) / speed * DROP_SOUND_SHARE, [] { playSound(spiderShowAudio); });
}

void Halloween::witchUpdate()
{
    if (netLife > 0 && (netLife -= deltaTime()) <= 0)
        breakNet();
    spiderList.forEachActive([this](const Spider& spider) { checkSpiderHit(spider, netLifeVal); });
    pumpkins.forEachActive([](WitchPumpkin& pumpkin) { pumpkin.checkDead(); });
}

void Halloween::checkSpiderHit(const Spider& spd, float life)
{
    // heroDead() is asked after checkHitDis(), which may itself hurt him: a hero whom this touch
    // kills gets no net.
    if (!spd.hasArrived || !hero().checkHitDis(spd.object().worldPosition(), SPIDER_RADIUS) || game().heroDead())
        return;
    // A second touch while the net is on only renews its time and its bumps; the sound and the
    // move to the hero are for a new net.
    if (netCount <= 0) {
        playSound("net");
        net->setParent(*hero().tf, Keep::LocalPosition);
        net->position = {0, 0};
        net->scale = {1, 1};
    }
    // A net that broke less than 0.5 seconds ago may still be fading, and that tween would fade
    // the new one too.
    netColorTweener.kill();
    net->get<SpriteRenderer>()->color = WHITE;
    net->show();
    netLife = life;
    netCount = NET_BUMPS;
    hero().frozen();
}

void Halloween::unableMove(Cell unablePos)
{
    // Of three bumps, the first two leave 2 and 1 and replay the net's animation; the third leaves
    // 0 and breaks it. The same bump also counts for a pumpkin on that cell.
    if (netCount > 0) {
        if (--netCount > 0)
            net->get<SpriteAnimation>()->play(1);
        else
            breakNet();
    }
    pumpkins.forEachActive([unablePos](WitchPumpkin& pumpkin) {
        if (pumpkin.locate == unablePos)
            pumpkin.onHit();
    });
}

void Halloween::breakNet()
{
    // Both go below zero, so neither the timer nor a further bump can break it again. The hero is
    // free at once, while the picture takes 0.5 seconds to fade.
    netLife = -1;
    netCount = -1;
    netColorTweener = fadeAway(*net->get<SpriteRenderer>(), NET_FADE_TIME);
    hero().unFrozen();
}

/// Also takes it off the hero, who outlives the boss.
void Halloween::removeNet()
{
    // breakNet() is called for its unFrozen(); the fade that it starts is killed right after,
    // since the net has to go at once.
    if (netCount > 0)
        breakNet();
    netColorTweener.kill();
    net->hide();
    net->setParent(*root);
}
