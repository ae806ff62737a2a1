/*
 * Runs the storm round the tower, an endless cycle of calm, lightning and an eye that opens at a
 * random pose, and moves the lantern one grid size left at each shrink.
 */
#include "board/backgrounds/EndLessBg.h"

#include "engine/motion/Animator.h"
#include "framework/Setting.h"

namespace {

constexpr Vec2i CALM_SECONDS{8, 15};
constexpr float EYE_DELAY = 1.1f;
constexpr float FIRE_STEP_TIME = 0.2f;

} // namespace

void EndLessBg::onReduce(int /*idx*/)
{
    tween::moveLocalX(*fire, fire->position.x - Setting::gridSize, FIRE_STEP_TIME);
}

Routine EndLessBg::storm()
{
    while (true) {
        co_await seconds(float(fxRng().range(CALM_SECONDS.x, CALM_SECONDS.y + 1)));
        lightning->play("light");
        co_await seconds(EYE_DELAY);
        eye->object().position = poses[std::size_t(fxRng().index(poses))];
        eye->play("lightning");
    }
}
