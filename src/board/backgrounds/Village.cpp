/*
 * Builds the village with smoking chimneys, a sleigh crossing the sky and falling snow. A ChriXBg
 * on the root receives the sleigh and the drama piece, which starts hidden. The snow is added
 * last, so it falls in front of the other pieces.
 */
#include "board/backgrounds/Backgrounds.h"
#include "board/backgrounds/ChriXBg.h"
#include "board/backgrounds/Scenery.h"

Object& villageBackground(Object& parent)
{
    Scenery village(parent, "village");
    for (const Vec2 chimney : {Vec2{-113, -160}, Vec2{-127, -4}})
        village.particles("smoke", chimney,
                          {.rate = 1.2f,
                           .lifetime = {2.5f, 3},
                           .speed = {10, 14},
                           .direction = {75, 95},
                           .size = {7, 9},
                           .endSize = 2.2f,
                           .fadeIn = 0.15f,
                           .maxParticles = 5});

    SpriteAnimation& sleigh = village.piece("sleigh", {-120, 178});
    drift(sleigh, 30);
    // The bob has no x travel, so it does not fight with the drift, which owns x.
    bob(sleigh, {0, 5}, 2);

    ChriXBg& bg = village.root.add<ChriXBg>();
    bg.santa = &sleigh.object();
    bg.drama = &village.piece("drama", {0, -244}, 1, 4).object();
    bg.drama->hide();

    // Four flakes a second living at most nine seconds make 36, which is the cap.
    village.particles("snowflake", {0, 60},
                      {.rate = 4,
                       .lifetime = {6, 9},
                       .speed = {20, 35},
                       .direction = {255, 280},
                       .area = {430, 620},
                       .size = {4, 10},
                       .spin = {-60, 60},
                       .fadeIn = 0.15f,
                       .fadeOut = 0.2f,
                       .maxParticles = 36});
    return village.root;
}
