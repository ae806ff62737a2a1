/*
 * Shows the figure with three sprite animations: the body, the face that hangs on it, and the
 * card. play() looks up an action's record in aniDatas, and pose() copies it to lastAct, from
 * which playFace and onHit later take their frames. init() must fill the records first, or play()
 * ignores every action and pray() throws. pray() is a routine of its own that goes past the checks
 * of play().
 */
#include "bosses/console/GameBoyAnimation.h"

#include "bosses/Figures.h"
#include "bosses/console/Console.h"
#include "services/AudioController.h"

namespace {

constexpr BossArt art{"console"};

constexpr int FACE_FRAME_RATE = 2;
constexpr int HURT_FRAME_RATE = 10;
constexpr int HURT_PASSES = 2;
constexpr float BOB_HEIGHT = 5;
constexpr float BOB_TIME = 0.5f;

constexpr float PRAYER_TIME = 1;
constexpr Vec2 CARD_START{0, 70};
constexpr float MOUTH_Y = 23;
constexpr float EAT_TIME = 0.5f;
constexpr std::array CARDS{"bosses/console/card-blocks", "bosses/console/card-dance", "bosses/console/card-bees"};

// Actions without a record here, such as Walk, are ignored by play(). Dance has no face frames
// because the body turns into a screen.
std::vector<GameBoyAnimation::GameBoyAniData> aniDataList()
{
    using enum GameBoyAnimation::Action;
    const Frames hurt = frames(art("face-hurt"));
    return {{Idle, frames(art("idle")), 4, frames(art("face-idle")), hurt, CONSOLE_FACE, true},
            {Pray, frames(art("pray")), 8, frames(art("face-pray")), hurt, CONSOLE_FACE, false},
            {Russion, frames(art("draw")), 10, frames(art("face-draw")), hurt, CONSOLE_FACE, false},
            {Dance, frames(art("dance")), 12, {}, {}, CONSOLE_FACE, false}};
}

} // namespace

void GameBoyAnimation::awake()
{
    ani = &addAnimation(object(), "bosses/console/idle", {0, 0}, ConsoleOrder::BODY);
    faceAni = &addAnimation(ani->object(), "bosses/console/face-idle", CONSOLE_FACE, ConsoleOrder::PICTURE);
    cardAni = &addAnimation(object(), "bosses/console/card-draw", CARD_START, ConsoleOrder::CARD);
    cardAni->frameRate = 15;
    cardTf = &cardAni->object();
}

void GameBoyAnimation::init()
{
    for (const GameBoyAniData& data : aniDataList())
        aniDatas.emplace(data.aniType, data);
    cardTf->hide();
}

void GameBoyAnimation::pose(const GameBoyAniData& data)
{
    lastAct = data;
    ani->init(data.action);
    ani->frameRate = data.frameRate;
    faceAni->object().position = data.facePostion;
}

void GameBoyAnimation::playFace(int loop)
{
    faceAni->frameRate = FACE_FRAME_RATE;
    faceAni->play(lastAct.normalFace, loop);
}

void GameBoyAnimation::play(Action act, int loop, bool backwards, SpriteAnimation::OnComplete onComplete, int eventIdx,
                            engine::Action onEvent)
{
    // Repeated idle() calls between rounds thus leave a running animation and its bob undisturbed.
    if ((act == lastAct.aniType && ani->isPlaying()) || !aniDatas.contains(act))
        return;
    pose(aniDatas.at(act));
    ani->play(loop, backwards, std::move(onComplete), eventIdx, std::move(onEvent));
    playFace(loop);

    // Back to rest, or each bob would start where the last was cut off, and the screen's pictures would not line up.
    _curPosTweener.kill();
    ani->object().position.y = 0;
    if (lastAct.isYoyo)
        _curPosTweener = tween::moveLocalY(ani->object(), BOB_HEIGHT, BOB_TIME).loops(ENDLESS, Loop::Yoyo);
}

void GameBoyAnimation::idle()
{
    // Set outside play(), which may return early, so the wide scale is undone in any case.
    object().scale = Vec2{1};
    play(Action::Idle, ENDLESS);
}

void GameBoyAnimation::transform(engine::Action onComplete)
{
    audio().play("console/transform");
    object().scale = Vec2{WIDE_SCALE};
    play(Action::Dance, 1, false, [then = std::move(onComplete)](Object&) { then(); });
}

void GameBoyAnimation::transformBack(engine::Action onComplete)
{
    // Set again, because an idle() since transform(), as in GameBoy::stopAttack, has put the scale
    // back to 1.
    object().scale = Vec2{WIDE_SCALE};
    play(Action::Dance, 1, true, [this, then = std::move(onComplete)](Object&) {
        // Comes before the callback, so that it cannot override what the callback does.
        // GameBoy::dead, for one, stops and hides the figure there.
        idle();
        then();
    });
}

void GameBoyAnimation::onHit()
{
    // Empty for Dance and before the first pose, when there is no face to hurt.
    if (lastAct.attackFace.empty())
        return;
    faceAni->frameRate = HURT_FRAME_RATE;
    // Two passes at the faster rate, then playFace brings back the normal face and its slow rate.
    faceAni->play(lastAct.attackFace, HURT_PASSES, [this] { playFace(ENDLESS); });
}

Routine GameBoyAnimation::pray(int cardIdx, engine::Action callback)
{
    // Posing directly leaves the bob tween of Idle running through the prayer, since only play()
    // and clear() kill it.
    pose(aniDatas.at(Action::Pray));
    ani->play(ENDLESS);
    playFace(1);
    co_await seconds(PRAYER_TIME);

    ani->stop();
    // The last card was left at the mouth, so each one starts again at y = 70 and sinks 47 units
    // to 23.
    cardTf->position = CARD_START;
    cardTf->show();
    for (cardAni->play(1); cardAni->isPlaying();)
        co_await nextFrame();

    audio().play("console/card");
    // Set by hand once the draw animation has ended, or its next frame would paint over the
    // picture. The face is stopped below for the same reason.
    cardAni->spr().sprite = sprite(CARDS.at(std::size_t(cardIdx)));
    faceAni->stop();
    faceAni->spr().sprite = sprite("bosses/console/face-eat");
    _cardTweener = tween::moveLocalY(*cardTf, MOUTH_Y, EAT_TIME);
    co_await seconds(EAT_TIME);

    // The same animation backwards puts the card away. The callback comes last, when the card is
    // hidden again.
    for (cardAni->play(1, true); cardAni->isPlaying();)
        co_await nextFrame();
    cardTf->hide();
    callback();
}

void GameBoyAnimation::stopPray()
{
    // Removes what a prayer cut short leaves behind. It neither ends the routine nor calls its
    // callback.
    cardAni->stop();
    cardTf->hide();
    _cardTweener.kill();
}

void GameBoyAnimation::clear()
{
    ani->stop();
    faceAni->stop();
    _curPosTweener.kill();
}
