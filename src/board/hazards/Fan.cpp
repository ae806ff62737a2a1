/*
 * Runs one fan through its life: it appears, idles, winds up, blows a gust and at last fades. The
 * owner calls onUpdate() each frame, which either tests the gust against the hero or runs down the
 * two clocks. A gust ends in onHit(), whether it met the hero, a wall or the end of its lane, and
 * that sets the clock for the next one.
 */
#include "board/hazards/Fan.h"

#include "board/GameController.h"
#include "board/MapData.h"
#include "board/hazards/WarningLane.h"
#include "hero/Prince.h"
#include "services/AudioController.h"

namespace {

constexpr int FAN_ORDER = 300; // behind the top row
constexpr int GUST_ORDER = 998;
constexpr int FAN_RATE = 10;
constexpr int GUST_RATE = 15;
constexpr int WIND_UP_PASSES = 2;
constexpr Vec2i FIRST_GUST_SECONDS{2, 5};
constexpr float REACH = 10;
constexpr float FADE_TIME = 0.5f;
constexpr float GUST_FADE_TIME = 0.2f;

} // namespace

Fan& addFan(Object& parent)
{
    return addAnimation(parent, "play/fan-show", {0, 0}, FAN_ORDER).object().add<Fan>();
}

void Fan::awake()
{
    // The gust and its lane are siblings of the fan, so they share its coordinates but must be
    // hidden separately.
    Object& items = *object().parent();
    ani = object().get<SpriteAnimation>();
    ani->frameRate = FAN_RATE;
    flightAni = &addAnimation(items, "play/gust-fly", {0, 0}, GUST_ORDER);
    flightAni->frameRate = GUST_RATE;
    flightTf = &flightAni->object();
    _warning = &items.addChild("gust lane").add<WarningLane>(sprite("play/fan-warning"));
}

void Fan::init(std::function<void(Fan&)> onDeadHandler)
{
    _isFlight = false;
    _onDeadHandler = std::move(onDeadHandler);
    object().show();
    // A reused fan may have faded to 0 in die().
    ani->spr().color.a = 1;
    ani->play(frames("play/fan-show"), 1, [this] { idle(); });
    flightTf->hide();
    // The upper bound is exclusive, so the first gust comes after 2, 3, 4 or 5 whole seconds.
    countDown = float(rng().range(FIRST_GUST_SECONDS.x, FIRST_GUST_SECONDS.y + 1));
}

void Fan::idle()
{
    ani->play(frames("play/fan-idle"), ENDLESS);
}

void Fan::onUpdate()
{
    if (_isFlight) {
        if (hero().checkHitDis(flightTf->worldPosition(), REACH)) {
            hero().windMove();
            onHit();
        }
        return;
    }
    // A fan with life 3 and countDown 2 blows after two seconds and keeps its last second until
    // the gust has ended.
    life -= deltaTime();
    countDown -= deltaTime();
    if (life <= 0)
        die();
    else if (countDown <= 0)
        takeAction();
}

void Fan::die()
{
    tween::alpha(ani->spr(), 0, FADE_TIME).onComplete([this] { clear(); });
    // The owner hears at once, not after the fade, so the column can be given away while this fan
    // still fades.
    _onDeadHandler(*this);
}

void Fan::takeAction()
{
    _isFlight = true;
    // The last gust may still be fading, and its end handler would hide the new one.
    flightTweener.kill();
    flightTf->hide();
    flightTf->position = object().position;
    const Cell top{object().position / Setting::gridSize};
    _warning->show(top, {top.x, 0});
    audio().play("board/fan");
    ani->play(frames("play/fan-action"), WIND_UP_PASSES, [this] { blow(); });
}

void Fan::blow()
{
    idle();
    flightTf->show();
    flightAni->spr().color.a = 1;
    flightAni->play(ENDLESS);
    flightTweener =
        tween::moveLocalY(*flightTf, 0, _mapItemData->windSpeed).speedBased().ease(Ease::Linear).onComplete([this] {
            onHit();
        });
    audio().play("board/gust");
}

void Fan::checkHitWall(Vec2 wallPos)
{
    // The flag matters after a hit: the fading gust still lies near the wall, and would otherwise
    // restart its fade every frame.
    if (_isFlight && distance(wallPos, flightTf->worldPosition()) < REACH)
        onHit();
}

void Fan::onHit()
{
    _isFlight = false;
    idle(); // in case it was still winding up
    _warning->hide();
    flightTweener.kill();
    flightTweener = tween::alpha(flightAni->spr(), 0, GUST_FADE_TIME).onComplete([this] {
        flightAni->stop();
        flightTf->hide();
    });
    countDown = rng().range(_mapItemData->windGapRange);
}

void Fan::clear()
{
    // With no life left, fanUpdate() passes this fan over.
    life = 0;
    _isFlight = false;
    tween::killAll(object());
    flightTweener.kill();
    ani->stop();
    flightAni->stop();
    _warning->hide();
    flightTf->hide();
    object().hide();
}
