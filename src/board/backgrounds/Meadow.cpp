/*
 * Builds the meadow and turns it from sunshine to storm. Both weathers are set up at once, with
 * the storm clouds transparent and the rain stopped, and a FloweyBg lists the pieces that belong
 * to each. transToDark() then only has to fade one list in and the other out, tint the sunlit
 * pieces and swap petals for rain. walkDog() runs apart from the weather, as an endless routine.
 */
#include "board/backgrounds/Backgrounds.h"
#include "board/backgrounds/FloweyBg.h"
#include "board/backgrounds/Scenery.h"
#include "framework/ColorUtil.h"
#include "framework/Setting.h"

namespace {

constexpr Color STORM_LIGHT{0.40f, 0.46f, 0.78f, 1};
constexpr float DARKENING_TIME = 0.5f;
// Longer than DARKENING_TIME, so that the light clouds are hidden only after their fade is over.
constexpr float CLOUDS_GONE_TIME = 0.6f;

constexpr float WALK_TIME = 10;
// Counts from the start of one walk to the start of the next, which leaves the dog out of sight
// for about 5 seconds.
constexpr float WALK_PERIOD = 15;
constexpr float OFF_SCREEN = 20;

constexpr Vec2 POND{0, -68};
constexpr int RIPPLE_ORDER = 50; // above the board's outline, which holds the pond

void addRipple(Scenery& meadow)
{
    constexpr float PERIOD = 2;
    SpriteRenderer& ripple = meadow.piece("ripple", POND, 0.3f).spr();
    ripple.sortingLayer = SortingLayer::Board;
    ripple.sortingOrder = RIPPLE_ORDER;
    // Both tweens last one PERIOD, so the ring is at its widest just as its alpha reaches 0.
    tween::scale(ripple.object(), Vec2{1.2f}, PERIOD).ease(Ease::OutQuad).loops(ENDLESS);
    tween::alpha(ripple, 0, PERIOD).ease(Ease::InQuad).loops(ENDLESS);
}

void addWeather(Scenery& meadow, FloweyBg& bg)
{
    for (const auto& [place, scale] : {std::pair{Vec2{-80, 130}, 1.0f}, {{110, 180}, 0.8f}}) {
        SpriteAnimation& cloud = meadow.piece("cloud", place, scale);
        drift(cloud, 4);
        bg.lightCloud.push_back(&cloud.object());
    }
    for (const Vec2 place : {Vec2{-105, 170}, {0, 205}, {110, 160}}) {
        SpriteAnimation& cloud = meadow.piece("storm-cloud", place);
        // A random period for each cloud keeps them from moving in step.
        bob(cloud, {-14, 0}, fxRng().range(6.0f, 9.0f));
        cloud.spr().color.a = 0;
        bg.darkCloud.push_back(&cloud.object());
    }
    bg.flower = &meadow.particles("petal", {80, 120},
                                  {.rate = 1.4f,
                                   .lifetime = {7, 9},
                                   .speed = {28, 42},
                                   .direction = {220, 250},
                                   .area = {420, 420},
                                   .size = {8, 11},
                                   .spin = {-120, 120},
                                   .fadeIn = 0.1f,
                                   .fadeOut = 0.2f});
    bg.rain = &meadow.particles("raindrop", {50, 100},
                                {.rate = 45,
                                 .lifetime = {0.8f, 1},
                                 .speed = {290, 325},
                                 .direction = {258, 258},
                                 .area = {440, 520},
                                 .size = {5, 7},
                                 .fadeIn = 0.1f,
                                 .fadeOut = 0.2f});
    // particles() has already run the system in, so the drops in the air must be cleared as well
    // as the flow stopped.
    bg.rain->stop();
    bg.rain->clear();
}

} // namespace

Object& meadowBackground(Object& parent)
{
    Scenery meadow(parent, "meadow");
    auto& bg = meadow.root.add<FloweyBg>();

    SpriteAnimation& sails = meadow.piece("sails", {132, 56});
    spin(sails, 25);
    SpriteAnimation& dog = meadow.piece("dog", {0, -238});
    bg.dog = &dog.object();
    bg.sunlit = {&meadow.backdrop, &sails.spr(), &dog.spr()};

    for (const Vec2 place : {Vec2{-132, -176}, {116, -150}}) {
        SpriteAnimation& butterfly = meadow.piece("butterfly", place, 1, 12);
        bob(butterfly, {18, 0}, fxRng().range(4.0f, 6.0f));
        // The second bob works on the other axis with a shorter period, so the butterfly wanders
        // instead of going back and forth on a line.
        bob(butterfly, {0, 12}, fxRng().range(1.5f, 2.3f));
        // Listed with the light clouds, so the butterflies too fade out and are hidden in the
        // storm.
        bg.lightCloud.push_back(&butterfly.object());
    }
    addRipple(meadow);
    addWeather(meadow, bg);
    return meadow.root;
}

void FloweyBg::transToDark()
{
    for (Object* cloud : darkCloud)
        ColorUtil::doFadeWithChildrenSpr(*cloud, 1, DARKENING_TIME);
    for (Object* cloud : lightCloud)
        ColorUtil::doFadeWithChildrenSpr(*cloud, 0, DARKENING_TIME);
    for (Tinted* piece : sunlit)
        ColorUtil::doFade(*piece, STORM_LIGHT, DARKENING_TIME);
    rain->play();
    flower->stop();
    after(CLOUDS_GONE_TIME, [this] {
        for (Object* cloud : lightCloud)
            cloud->hide();
    });
}

Routine FloweyBg::walkDog()
{
    const float edge = UIModule::instance().actualWidth() / 2;
    dog->position.x = edge;
    for (float facing = 1;; facing = -facing) { // he is drawn facing left
        dog->scale.x = facing;
        // With facing 1 he heads left for -(edge + 20), with -1 he is mirrored and heads right for
        // edge + 20. If the edge is 200, the first walk goes from 200 to -220 and the next from
        // there to 220.
        tween::moveX(*dog, -facing * (edge + OFF_SCREEN), WALK_TIME).ease(Ease::Linear);
        co_await seconds(WALK_PERIOD);
    }
}
