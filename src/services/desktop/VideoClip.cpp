// The clip: a star teases Pip from cloud to cloud, until he spreads his cape and catches it.

#include "engine/audio/AudioSource.h"
#include "engine/motion/Animator.h"
#include "framework/Config.h"
#include "screens/Widgets.h"
#include "services/AudioController.h"
#include "services/UserDataController.h"
#include "services/desktop/Video.h"

namespace {

// One beat lasts about 0.517 seconds, so the leap comes at about 2.59, where a third hop would
// take off, and the catch at about 3.10.
constexpr float BEAT = 60.0f / 116; // of the tune
constexpr float LEAP_AT = 5 * BEAT;
constexpr float CATCH_AT = 6 * BEAT;
constexpr float END = Video::SECONDS;

constexpr std::array<Vec2, 3> CLOUDS{{{-38, -62}, {38, -38}, {-38, -12}}};
constexpr Vec2 ON_CLOUD{0, 4};
constexpr Vec2 OVER_CLOUD{0, 24};
constexpr Vec2 SUMMIT{26, 62};

/// Each hop starts on an odd beat and ends on the next.
constexpr float takeOff(int hop)
{
    return float(2 * hop + 1) * BEAT;
}

constexpr float landing(int hop)
{
    return takeOff(hop) + BEAT;
}

/// Hidden until `time`, when it springs to `size`.
void popIn(AnimationState& clip, Object& target, float time, float size = 1)
{
    // The scale is zeroed here too, so the target is hidden before the clip has set anything.
    target.scale = Vec2{0};
    clip.scale(target, {{time, Vec2{0}}, {time + 0.4f, Vec2{size}, Ease::OutBack}});
}

void addClouds(AnimationState& clip, Object& screen)
{
    for (int i = 0; i < std::ssize(CLOUDS); ++i) {
        Object& cloud = ui::image(screen, "menu/cloud-far", CLOUDS[i], {58, 24}).object();
        // Cloud 0 gets `landing(-1)`, which works out as -BEAT + BEAT = 0, so it dips as the clip
        // opens. The others dip when Pip lands on them.
        const float hit = landing(i - 1);
        clip.scale(cloud, {{hit, {1, 1}}, {hit + 0.08f, {1.1f, 0.85f}}, {hit + 0.4f, {1, 1}, Ease::OutBack}});
    }
}

void addHoppingPip(AnimationState& clip, Object& screen)
{
    constexpr float HOP_HEIGHT = 16;
    constexpr Vec2 REST{0.85f}, SQUASHED{1.02f, 0.62f}, STRETCHED{0.74f, 1};
    Object& pip = ui::image(screen, "roles/pip/portrait", CLOUDS[0] + ON_CLOUD).object();
    Keys<float> x, y, lean;
    Keys<Vec2> shape{{0, REST}};
    for (int hop = 0; hop < 2; ++hop) {
        const Vec2 from = CLOUDS[hop] + ON_CLOUD, to = CLOUDS[hop + 1] + ON_CLOUD;
        // The peak comes at 60% of the beat and is measured from the cloud ahead: hop 0 rises from
        // y -58 to -18, then drops to -34.
        const float start = takeOff(hop), top = start + BEAT * 0.6f, end = landing(hop);
        x.insert(x.end(), {{start, from.x}, {end, to.x, Ease::Linear}});
        y.insert(y.end(), {{start, from.y}, {top, to.y + HOP_HEIGHT, Ease::OutQuad}, {end, to.y, Ease::InQuad}});
        lean.insert(lean.end(), {{start, 0}, {start + 0.15f, to.x > from.x ? -16.0f : 16.0f}, {end, 0}});
        // The keys are appended in time order: hop 0 settles at about 1.28 seconds, and hop 1
        // starts to crouch at about 1.37. A much longer settling or crouch would make the two
        // overlap.
        shape.insert(shape.end(), {{start - 0.18f, REST},
                                   {start, SQUASHED},
                                   {start + 0.1f, STRETCHED},
                                   {end, REST},
                                   {end + 0.08f, SQUASHED},
                                   {end + 0.25f, REST}});
    }
    shape.push_back({LEAP_AT, SQUASHED});
    clip.value(pip.position.x, x).value(pip.position.y, y).rotation(pip, lean).scale(pip, shape);
    // The hopping picture goes at the instant the flying one appears, so the two read as one
    // figure.
    clip.active(pip, {{0, true}, {LEAP_AT, false}});
}

void addFlyingPip(AnimationState& clip, Object& screen)
{
    constexpr float CAPE_FRAME = 0.125f;
    constexpr Vec2 HUG = SUMMIT + Vec2{-34, -34};
    Image& pip = ui::image(screen, "menu/hero");
    pip.object().hide();
    clip.active(pip.object(), {{0, false}, {LEAP_AT, true}});
    // The flight starts from the spot where the hopping picture stood, at (-38, -8). Starting
    // elsewhere would show as a jump.
    clip.position(pip.object(), {{LEAP_AT, CLOUDS[2] + ON_CLOUD},
                                 {CATCH_AT, HUG, Ease::OutQuad},
                                 {CATCH_AT + 2 * BEAT, HUG - Vec2{0, 5}},
                                 {END, HUG}});
    clip.scale(pip.object(), {{LEAP_AT, Vec2{0.65f}}, {CATCH_AT, Vec2{1}}});
    const Frames cape = frames("menu/hero");
    // At 0.125 seconds a frame this plans 20 sprite changes, the last at about 4.96 seconds. Each
    // event keeps its own frame, since `cape` is gone by the time it runs.
    for (int i = 0; LEAP_AT + float(i) * CAPE_FRAME < END; ++i)
        clip.event(LEAP_AT + float(i) * CAPE_FRAME, [&pip, frame = cape[i % cape.size()]] { pip.sprite = frame; });
}

void addStar(AnimationState& clip, Object& screen)
{
    // The star waits one stop ahead: it is over cloud 1 while Pip stands on cloud 0, and moves on
    // as he lands.
    const std::array perches{CLOUDS[1] + OVER_CLOUD, CLOUDS[2] + OVER_CLOUD, SUMMIT};
    Object& star = ui::image(screen, "menu/star", perches[0]).object();
    Keys<Vec2> path;
    Keys<float> spin{{0, 12}};
    for (int hop = 0; hop < 2; ++hop) { // it darts off at the last moment, and gloats
        // Angles keep growing from hop to hop, so each dash makes a full turn and a little more:
        // -12 to 360 on the first, 348 to 720 on the second. Starting again from -12 would spin
        // the star backwards between them.
        const float start = landing(hop) - 0.3f, end = landing(hop) + 0.1f, turned = 360.0f * float(hop);
        path.insert(path.end(), {{start, perches[hop]}, {end, perches[hop + 1], Ease::OutBack}});
        spin.insert(spin.end(), {{start, turned - 12}, {end, turned + 360}, {end + 0.3f, turned + 378}});
    }
    spin.push_back({CATCH_AT, 720});
    clip.position(star, path).rotation(star, spin);
    clip.scale(star, {{CATCH_AT, Vec2{1}}, {CATCH_AT + 0.35f, Vec2{1.35f}, Ease::OutBack}});
}

void addRays(AnimationState& clip, Object& screen)
{
    Object& rays = ui::image(screen, "ui/rays", SUMMIT - Vec2{20, 6}).object();
    popIn(clip, rays, CATCH_AT, 1.2f);
    clip.rotation(rays, {{CATCH_AT, 0}, {END, -70, Ease::Linear}});
}

void addConfetti(AnimationState& clip, Object& screen)
{
    constexpr int PIECES = 20;
    constexpr Vec2 FALL{0, -45};
    const Frames kinds = frames("ui/confetti");
    for (int i = 0; i < PIECES; ++i) {
        Image& piece = ui::image(screen, "ui/confetti");
        piece.sprite = kinds[i % kinds.size()];
        // The 20 pieces are thrown 18 degrees apart, each 28 to 70 away from the summit, before
        // they fall another 45.
        const Vec2 thrown = SUMMIT + directionOf(360.0f * float(i) / PIECES) * fxRng().range(28.0f, 70.0f);
        popIn(clip, piece.object(), CATCH_AT);
        clip.position(
            piece.object(),
            {{CATCH_AT, SUMMIT}, {CATCH_AT + 0.4f, thrown, Ease::OutQuad}, {END, thrown + FALL, Ease::InQuad}});
        clip.rotation(piece.object(), {{CATCH_AT, 0}, {END, fxRng().range(-700.0f, 700.0f), Ease::Linear}});
    }
}

void addWordmark(AnimationState& clip, Object& screen)
{
    const bool chinese = userData().language() == Config::Language_CN;
    Object& wordmark = ui::image(screen, chinese ? "menu/wordmark-cn" : "menu/wordmark-en", {0, -46}).object();
    popIn(clip, wordmark, CATCH_AT + BEAT, chinese ? 0.48f : 0.96f);
}

} // namespace

void buildVideoClip(Object& screen)
{
    auto& animator = screen.add<Animator>();
    animator.unscaled = true;
    // The helpers all write their tracks into this one state, so the figures keep in step on a
    // single clock.
    AnimationState& story = animator.state("story", END);
    // The plain backing is needed only where the screen is wider than the backdrop, which would
    // leave its sides bare.
    ui::cover(screen, ui::PLUM).setEnabled(setting()._uiScreenWidth > sprite("menu/backdrop")->size().x);
    ui::image(screen, "menu/backdrop");
    addRays(story, screen);
    addClouds(story, screen);
    addConfetti(story, screen);
    addHoppingPip(story, screen);
    addFlyingPip(story, screen);
    addStar(story, screen);
    addWordmark(story, screen);

    auto& tune = screen.add<AudioSource>();
    tune.clip = clip("audio/ui/video");
    tune.volume = audio().globalVol();
    tune.play();
}
