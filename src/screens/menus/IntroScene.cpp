/*
 * Plays the opening as one timed routine on a Lookout stage. awake adds Pip, the alarm sign and
 * the saucer with its sack; perform then calls short methods that start tweens and return at once,
 * so its waits alone keep the steps in order. The same star objects serve twice: bag shrinks them
 * into the sack, and drop brings them back at the tear and lets them fall. When the last wait is
 * over, onEnd is fired, so its owner has to set it before then.
 */
#include "screens/menus/IntroScene.h"

#include "engine/render/ParticleSystem.h"
#include "framework/ColorUtil.h"
#include "framework/SpriteAnimation.h"
#include "screens/menus/Ambience.h"
#include "services/AudioController.h"

namespace {

constexpr Vec2 HOVER_AT{-22, 212};
constexpr Color STARLESS = rgb(0x8f88b4);
/// Just above the lands in the backdrop, from left to right.
constexpr std::array<Vec2, 5> LANDS{{{-108, -12}, {-36, 9}, {56, -22}, {108, 38}, {132, -42}}};

} // namespace

void IntroScene::awake()
{
    _stage.emplace(object());
    _pip = &addAnimation(object(), "intro/pip-gaze", Lookout::HERO_AT, Lookout::FRONT);
    _pip->frameRate = 2;
    _alarm = &addSprite(object(), "intro/alarm", Lookout::HERO_AT + Vec2{30, 76}, Lookout::FRONT).object();
    // Scaled to nothing until nightFalls pops it up.
    _alarm->scale = Vec2{0};

    // The journey moves the saucer, while the bobbing moves the hull inside it, so the two never
    // fight over one position. The sack, the dog and the fire hang on the hull and follow both.
    _saucer = &object().addChild("saucer", {-290, 330});
    Object& hull = _saucer->addChild("hull");
    ambience::bob(hull, 5, 1.1f);
    _sack = &addSprite(hull, "intro/sack", {0, -38}, Lookout::CAST);
    _sack->object().scale = Vec2{0.35f, 0.6f};
    ambience::sway(_sack->object(), 7, 0.9f);
    addAnimation(hull, "bosses/dog/fire", {0, 0}, Lookout::CAST).playOnStart = true;
    _dog = &addAnimation(hull, "bosses/dog/idle", {0, 0}, Lookout::CAST);
    _dog->playOnStart = true;
    // The spill hangs on the sack and travels with it, while worldSpace leaves the particles
    // behind as a trail. drop also uses its place as the point where the stars fall out.
    _spill = &addParticles(_sack->object(),
                           {.sprites = {sprite("intro/star-scared"), sprite("intro/spark")},
                            .burst = 8,
                            .rate = 22,
                            .duration = 2.2f,
                            .lifetime = {0.9f, 1.4f},
                            .speed = {15, 60},
                            .gravity = {0, -110},
                            .size = {10, 24},
                            .endSize = 0.4f,
                            .spin = {-240, 240},
                            .worldSpace = true},
                           {-10, -72});
}

// Runs for 9.6 seconds, plus 0.2 for each star in the crown.
Routine IntroScene::perform()
{
    _pip->play(ENDLESS);
    co_await seconds(1.1f);
    pose("intro/pip-glad");
    for (SpriteRenderer* face : _stage->starFaces)
        face->sprite = sprite("intro/star-glad");
    co_await seconds(1);

    arrive();
    // The saucer needs 0.9 seconds to arrive, so it already hovers when night falls.
    co_await seconds(1);
    nightFalls();
    for (std::size_t star = 0; star < Lookout::CROWN.size(); ++star) {
        bag(star);
        co_await seconds(0.2f);
    }
    // The last star takes 0.55 seconds to vanish, and 0.2 + 0.5 have passed before the laugh.
    co_await seconds(0.5f);
    audio().play("dog/laugh");
    _dog->play(frames("bosses/dog/laugh"), ENDLESS);
    co_await seconds(1.1f);

    getAway();
    // This is the length of the saucer's first leg, so the stars fall during the second. They
    // leave 0.3 seconds apart from a moving sack, each from a different point.
    co_await seconds(0.5f);
    // The loop counts lands but drop uses the number for a star too, so the stage needs at least
    // as many stars as there are lands.
    for (std::size_t land = 0; land < LANDS.size(); ++land) {
        drop(land, LANDS[land]);
        co_await seconds(0.3f);
    }
    pose("intro/pip-resolve");
    co_await seconds(1);
    pose("intro/pip-crouch");
    co_await seconds(0.3f);
    leap();
    // The leap takes 1.3 seconds, which leaves a short rest before the end.
    co_await seconds(1.6f);
    fire(onEnd);
}

void IntroScene::arrive()
{
    audio().play("dog/saucer");
    _saucer->rotation = -25;
    tween::moveLocal(*_saucer, HOVER_AT, 0.9f).ease(Ease::OutBack);
    tween::rotate(*_saucer, 0, 0.9f);
    _pip->play(frames("intro/pip-gaze"), ENDLESS);
}

void IntroScene::nightFalls()
{
    audio().play("dog/tractor");
    _stage->glints->stop();
    _stage->moon->sprite = sprite("intro/moon-aghast");
    ColorUtil::doFade(*_stage->sky, STARLESS, 1.8f);
    ColorUtil::doFade(*_stage->crownLines, 0, 0.4f);
    for (SpriteRenderer* face : _stage->starFaces)
        face->sprite = sprite("intro/star-scared");
    // The sack swells until 1.9 seconds after nightfall, so it grows while the stars go in.
    tween::scale(_sack->object(), Vec2{1.1f}, 1.6f).delay(0.3f).ease(Ease::OutBounce);

    pose("intro/pip-gasp");
    ambience::bob(*_alarm, 3, 0.4f);
    tween::scale(*_alarm, Vec2{1}, 0.3f).ease(Ease::OutBack);
    tween::moveLocalY(_pip->object(), Lookout::HERO_AT.y + 16, 0.14f).ease(Ease::OutQuad).loops(2, Loop::Yoyo);
}

void IntroScene::bag(std::size_t star)
{
    Object& loot = *_stage->stars[star];
    // The target is worked out once, at the start. The sack goes on swaying and growing, so the
    // star heads for where the mouth was at that moment.
    tween::move(loot, _sack->object().toWorld({0, -24}), 0.5f).ease(Ease::InBack);
    tween::rotate(loot, 360, 0.5f).ease(Ease::InQuad);
    // The shrinking runs from 0.35 to 0.55 seconds, around the arrival at 0.5, so the star seems
    // to slip into the sack.
    tween::scale(loot, Vec2{0}, 0.2f).delay(0.35f);
}

void IntroScene::getAway()
{
    audio().play("dog/hatch");
    _sack->sprite = sprite("intro/sack-torn");
    _spill->play();
    _dog->play(frames("bosses/dog/hurt"), 2, [this] { _dog->play(frames("bosses/dog/idle"), ENDLESS); });
    tween::scale(*_alarm, Vec2{0}, 0.2f);
    tween::scale(*_saucer, Vec2{0.3f}, 2.4f);
    // The tilt is joined to the second leg, so the saucer tips as it speeds away. Both legs take
    // 2.5 seconds, about as long as the shrinking.
    tween::sequence(*_saucer)
        .append(tween::moveLocal(*_saucer, {-105, 170}, 0.5f))
        .append(tween::moveLocal(*_saucer, {260, 110}, 2).ease(Ease::InQuad))
        .join(tween::rotate(*_saucer, -14, 0.5f));
}

void IntroScene::drop(std::size_t star, Vec2 land)
{
    Object& lost = *_stage->stars[star];
    // bag left the star at the sack with no size and a full turn of rotation. So it is placed and
    // sized at once here, and the rotation unwinds to 0 as it falls.
    lost.setWorldPosition(_spill->object().worldPosition());
    lost.scale = Vec2{0.9f};
    tween::scale(lost, Vec2{0.45f}, 0.8f);
    tween::rotate(lost, 0, 0.8f);
    // Sideways it slows down while downwards it speeds up, which bends the fall into the arc of a
    // thrown thing.
    tween::moveLocalX(lost, land.x, 0.8f).ease(Ease::OutQuad);
    tween::moveLocalY(lost, land.y, 0.8f).ease(Ease::InQuad).onComplete([star] {
        // The sounds count down: star 0 lands with star-5 and star 4 with star-1.
        audio().play("pickups/star-" + std::to_string(LANDS.size() - star));
    });
}

void IntroScene::pose(std::string_view name)
{
    _pip->play(frames(name), ENDLESS);
}

void IntroScene::leap()
{
    audio().play("hero/transfer");
    pose("intro/pip-leap");
    ColorUtil::doFade(*_stage->heroShadow, 0, 0.2f);
    Object& pip = _pip->object();
    // Pip heads for the middle land. The way across, the shrinking and the two vertical parts,
    // 0.75 + 0.55, each take 1.3 seconds, so he vanishes just as he lands.
    tween::moveLocalX(pip, LANDS[2].x, 1.3f).ease(Ease::OutQuad);
    tween::scale(pip, Vec2{0}, 1.3f).ease(Ease::InQuad);
    tween::sequence(pip)
        .append(tween::moveLocalY(pip, 60, 0.75f).ease(Ease::OutQuad))
        .append(tween::moveLocalY(pip, LANDS[2].y, 0.55f).ease(Ease::InQuad));
}
