/*
 * Plays the console's end as one routine: play() shows the wreck, deadPlay() runs the colours for
 * ten times 0.2 seconds, fallToPixels() dissolves it, and the callback follows a second later,
 * about three seconds in all. Nothing restores the face or the body afterwards, so a wreck plays
 * once.
 */
#include "bosses/console/RobotDead.h"

#include "board/GameController.h"
#include "bosses/Figures.h"
#include "bosses/console/Console.h"
#include "engine/render/ParticleSystem.h"
#include "services/AudioController.h"

namespace {

constexpr std::array FACE_COLORS{rgb(0xf2545b), rgb(0xffd23f), rgb(0x5fe0d8), WHITE};
constexpr std::size_t COLOR_CHANGES = 10;
constexpr float COLOR_TIME = 0.2f;
constexpr float DISSOLVE_TIME = 0.9f;
// Longer than DISSOLVE_TIME, so that the body is gone before the callback runs.
constexpr float END_DELAY = 1;

} // namespace

void RobotDead::awake()
{
    body = &addSprite(object(), "bosses/console/dead", {0, 0}, ConsoleOrder::BODY);
    face = &addSprite(object(), "bosses/console/face-dead", CONSOLE_FACE, ConsoleOrder::PICTURE);
    _pixels = &addPixelBurst(object(), 48, {FACE_COLORS.begin(), FACE_COLORS.end()}, {80, 100});
    object().hide();
}

void RobotDead::play(Action callback)
{
    object().show();
    startRoutine(deadPlay(std::move(callback)));
}

Routine RobotDead::deadPlay(Action callback)
{
    audio().play("console/dead");
    game().shakeCamera(3, 50, 80, 90);
    tween::shake(object(), 2, 5, 30, 90);
    for (std::size_t i = 0; i < COLOR_CHANGES; ++i) {
        co_await seconds(COLOR_TIME);
        // Wraps around the four colours: i = 4 starts over at the first, and i = 9 ends on the
        // second.
        face->color = FACE_COLORS[i % FACE_COLORS.size()];
    }
    fallToPixels();
    co_await seconds(END_DELAY);
    callback();
}

void RobotDead::fallToPixels()
{
    // The dissolving material is put on the body alone, so the face would stay hanging in the air.
    face->object().hide();
    _pixels->play();
    body->material = makeMaterial("pixel-dissolve");
    dissolve(object(), body->material, DISSOLVE_TIME).ease(Ease::Linear);
}
