/*
 * Turns linear progress into eased progress by running tweeny's curves from 0 to 1.
 */
#include "engine/motion/Ease.h"

#include <cstdint> // easing.h needs it first

#include <tweeny/easing.h>

namespace engine {

float eased(Ease ease, float progress)
{
    using tweeny::easing;
    // Progress a little below 0 does occur, as keyframe sampling counts a key as reached slightly
    // early.
    if (progress <= 0 || progress >= 1)
        return progress <= 0 ? 0.0f : 1.0f;
    switch (ease) {
    case Ease::Linear: break;
    case Ease::InQuad: return easing::quadraticIn.run(progress, 0.0f, 1.0f);
    case Ease::OutQuad: return easing::quadraticOut.run(progress, 0.0f, 1.0f);
    case Ease::InOutQuad: return easing::quadraticInOut.run(progress, 0.0f, 1.0f);
    // Back and elastic curves leave the range from 0 to 1 on their way, so callers must cope with
    // values beyond both ends.
    case Ease::InBack: return easing::backIn.run(progress, 0.0f, 1.0f);
    case Ease::OutBack: return easing::backOut.run(progress, 0.0f, 1.0f);
    case Ease::InBounce: return easing::bounceIn.run(progress, 0.0f, 1.0f);
    case Ease::OutBounce: return easing::bounceOut.run(progress, 0.0f, 1.0f);
    case Ease::OutElastic: return easing::elasticOut.run(progress, 0.0f, 1.0f);
    }
    return progress;
}

} // namespace engine
