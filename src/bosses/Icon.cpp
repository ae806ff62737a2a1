/*
 * Runs the boss star through its life. show gathers a glow, whose end calls showIcon, and from
 * then on the star can be eaten and cycles through its colours; onEat hides it and sends three
 * beams to the boss's bar, one after another. A single colour counter serves the glow, star,
 * sparkles and beams, so that they match in sequence. The star's routine and glow tween are
 * separate from the beams' tweens, which lets onTangel end the star alone while stop ends both.
 */
#include "bosses/Icon.h"

#include "board/GameController.h"
#include "board/MapGenerator.h"
#include "bosses/BossController.h"
#include "engine/render/ParticleSystem.h"
#include "screens/play/MainUI.h"
#include "services/AudioController.h"

namespace {

// No red or orange: those hurt.
constexpr std::array colors{rgb(0xffd23f), rgb(0x5fe0d8), rgb(0xfff3b0), rgb(0xb3a6f2), rgb(0x6fd08c)};
constexpr float COLOR_TIME = 0.2f;
constexpr float APPEAR_TIME = 0.5f;
constexpr float BEAM_TIME = 0.5f;
constexpr float BEAM_GAP = 0.2f;
constexpr float BEAM_SHORTFALL = 40;
constexpr int STAR_ORDER = 915;

ParticleSettings sparkles(int count, float speed)
{
    return {.sprites = frames("play/spark"),
            .burst = count,
            .speed = {speed / 2, speed},
            .drag = 3,
            .size = {8, 15},
            .endSize = 0.3f,
            .spin = {-200, 200},
            .maxParticles = count};
}

} // namespace

void Icon::awake()
{
    tf = &object().addChild("boss star");
    effect = &addSprite(*tf, "play/boss-star-glow", {0, 0}, 0, SortingLayer::Effect);
    sprRd = &addSprite(*tf, "play/boss-star");
    tween::scale(sprRd->object(), Vec2{1.12f}, 0.4f).loops(ENDLESS, Loop::Yoyo);
    sparcle = &addParticles(*tf, sparkles(16, 170));
    appearsparcle = &addParticles(*tf, sparkles(8, 110));
    for (Beam& beam : _beams) {
        beam.attackEffect = &object().addChild("beam");
        beam.attackEffectSpr = &addSprite(*beam.attackEffect, "play/boss-beam", {0, 0}, 0, SortingLayer::Effect2);
    }
    stop();
}

Color Icon::colorAhead(int places) const
{
    // Wraps round the five colours: a count of 4 and 2 places ahead give 6 % 5, which is colour 1.
    return colors[std::size_t(_colorCount + places) % colors.size()];
}

void Icon::show(Vec2 pos)
{
    // Ends the colour loop and glow of the star before, so that two never run on the same sprites.
    onTangel();
    sprRd->color = Color{0};
    sprRd->sortingOrder = rowOrder(STAR_ORDER, int(pos.y / Setting::gridSize));
    effect->object().show();
    effect->color = colorAhead(0);
    // The star becomes edible only when this shrinking glow completes. onTangel kills the tween,
    // so a star taken away in that half second never comes out.
    _curTweener = tween::value(*tf, effect->size.emplace(80), Vec2{40}, APPEAR_TIME).onComplete([this] { showIcon(); });
    tf->position = pos;
    tf->show();
    for (const Beam& beam : _beams)
        beam.attackEffect->hide();
}

void Icon::showIcon()
{
    effect->object().hide();
    appearsparcle->color = colorAhead(0);
    appearsparcle->play();
    _curRoutine = startRoutine(changeColor(sprRd));
    _isGenerate = true;
    board().shake(0.2f, 10, 50, 90);
    game().boss->checkWhenIconGenerate();
}

Routine Icon::changeColor(SpriteRenderer* spr)
{
    for (;;) {
        spr->color = colorAhead(0);
        // Moves on before the wait, so while a colour is on show the count already names the next
        // one; onEat's sparkles take that next colour. The loop has no end of its own and runs
        // until _curRoutine is stopped.
        _colorCount = (_colorCount + 1) % int(colors.size());
        co_await seconds(COLOR_TIME);
    }
}

void Icon::onEat(Action callBack)
{
    _curRoutine.stop();
    sparcle->color = colorAhead(0);
    sparcle->play();
    // Only the sprite goes clear. Its parent must stay shown for the sparkles, which are children
    // of it too.
    sprRd->color.a = 0;
    _isGenerate = false;

    const Vec2 target = game().ui->getHpPos();
    audio().play("boss/beam");
    // The exchange gives the callback to beam 0 and leaves it empty for beams 1 and 2, so it runs
    // once.
    for (int i = 0; i < std::ssize(_beams); ++i)
        fireBeam(i, target, std::exchange(callBack, {}));
}

void Icon::fireBeam(int index, Vec2 target, Action onArrival)
{
    Beam& beam = _beams[std::size_t(index)];
    Object& flying = *beam.attackEffect;
    Object& streak = beam.attackEffectSpr->object();
    const Vec2 start = tf->worldPosition();
    // Beams leave at 0, 0.2 and 0.4 seconds and fly for 0.5, so they arrive at 0.5, 0.7 and 0.9.
    const float delay = float(index) * BEAM_GAP;

    tween::killAll(flying, true);
    flying.hide();
    flying.setWorldPosition(start);
    flying.rotation = std::abs(angleOf(target - start));
    beam.attackEffectSpr->color = colorAhead(index);
    const auto stretch = float(fxRng().range(15, 20));
    streak.scale = {stretch, 1};
    streak.position = {stretch, 0};
    // Draws the streak in from 0.35 to 0.45 seconds of the beam's flight, just before it arrives.
    tween::scaleX(streak, 1, 0.1f).delay(0.35f + delay);

    // Stops 40 short of the target: over a distance of 200 the share is 1 - 40 / 200 = 0.8, or
    // 160. At 40 or less the max makes the share 0, so the beam stays at its start, and nothing is
    // divided by zero.
    const Vec2 end = blend(start, target, 1 - BEAM_SHORTFALL / std::max(distance(start, target), BEAM_SHORTFALL));
    beam.tweener = tween::move(flying, end, BEAM_TIME).delay(delay).onStart([&flying] { flying.show(); });
    beam.tweener.onComplete([&beam, arrived = std::move(onArrival)] {
        beam.attackEffect->hide();
        game().ui->onAttack(beam.attackEffectSpr->color);
        fire(arrived);
    });
}

void Icon::onTangel()
{
    _isGenerate = false;
    _curRoutine.stop();
    _curTweener.kill();
    tf->hide();
}

void Icon::stop()
{
    onTangel();
    for (Beam& beam : _beams) {
        beam.tweener.kill();
        beam.attackEffect->hide();
    }
}
