/*
 * Builds the club, with its movements timed in beats. addLight() gives each of the two beams an
 * animator with the same three state names, so that RadioBg::playLights() can switch both with one
 * name. addFloorRows() reads the board's current level, so `curMapData` must be set before this
 * background is built, as MapGenerator::init() does.
 */
#include "board/GameController.h"
#include "board/MapGenerator.h"
#include "board/backgrounds/Backgrounds.h"
#include "board/backgrounds/RadioBg.h"
#include "board/backgrounds/Scenery.h"
#include "effects/ToHSL.h"
#include "engine/motion/Animator.h"

namespace {

// In seconds: the idle sweep of eight beats takes 4, the fast one of two beats takes 1.
constexpr float BEAT = 0.5f;
constexpr Color TEAL = rgb(0x5fe0d8);
constexpr Color PINK = rgb(0xff8fd0);

/// Its states: "1" sways idly, "2" sweeps fast, and "3" rests dimly on the board.
Animator& addLight(Scenery& club, float side, Color tint)
{
    SpriteRenderer& beam = club.piece("beam", {side * 136, 189}).spr();
    beam.color = tint;
    Animator& light = beam.object().add<Animator>();
    const float aim = side * -20;
    const auto sweep = [&](const char* state, float degrees, float period) {
        // The right beam aims at -20, so state "1" swings from -35 to -5 and back; the left one
        // mirrors it, from 35 to 5. Ending where it began, the loop has no jump.
        const float from = aim - side * degrees, to = aim + side * degrees;
        light.state(state, period).rotation(beam.object(), {{0, from}, {period / 2, to}, {period, from}}).loop();
    };
    sweep("1", 15, 8 * BEAT);
    sweep("2", 30, 2 * BEAT);
    light.state("3", BEAT).rotation(beam.object(), {{0, side * -30}}).alpha(beam, {{0, 1}, {BEAT, 0.5f}});
    return light;
}

Object& addFloorRows(Object& parent)
{
    const MapData& level = *board().curMapData;
    // The rows are not the board's children, so they take the level's offset and scale themselves
    // to line up with its tiles.
    Object& rows = parent.addChild("FloorRow", level.offset);
    rows.scale = Vec2{level.mapScale};
    for (int row = 0; row <= level.max.y; ++row) {
        // Counted from the middle row: with `max.y` 4 the rows lie from -2 to 2 grid sizes.
        const float y = (float(row) - float(level.max.y) / 2) * Setting::gridSize;
        // One above the tiles' order, so the row is drawn over them.
        addSprite(rows, "levels/club/floor-row", {0, y}, BoardOrder::TILE + 1, SortingLayer::Board);
    }
    return rows;
}

ParticleSettings risingNotes()
{
    return {.rate = 0.7f,
            .lifetime = {2.5f, 3.5f},
            .speed = {22, 32},
            .direction = {80, 100},
            .size = {7, 10},
            .rotation = {-20, 20},
            .colors = {TEAL, rgb(0xb3a6f2)},
            .fadeIn = 0.2f,
            .maxParticles = 4};
}

} // namespace

void RadioBg::playLights(std::string_view state)
{
    light1->play(state);
    light2->play(state);
}

Object& clubBackground(Object& parent)
{
    Scenery club(parent, "club");
    RadioBg& lighting = club.root.add<RadioBg>();
    lighting.light1 = &addLight(club, -1, TEAL);
    lighting.light2 = &addLight(club, 1, PINK);
    lighting.FloorRow = &addFloorRows(club.root);

    auto& ballColours = club.piece("mirror-ball", {112, 145}, 1, 6).object().add<ToHSL>();
    ballColours.minVal = -90;
    ballColours.maxVal = 60;
    ballColours.duration = 4 * BEAT;
    for (const float x : {-154.0f, 154.0f}) {
        pulse(club.piece("woofer", {x, -41}), 1.12f, BEAT);
        pulse(club.piece("woofer", {x, -114}), 1.12f, BEAT);
        club.particles("note", {x * 0.92f, 10}, risingNotes());
    }
    club.piece("dancer", {-90, -262}, 1, 4);
    club.piece("dancer", {70, -264}, 1, 4);
    return club.root;
}
