#pragma once

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InBack, OutBack, InBounce, OutBounce, OutElastic };

/// Maps progress from 0 to 1 onto the curve; both ends are exact.
float eased(Ease ease, float progress);

} // namespace engine
