#pragma once

#include "framework/Engine.h"

/// Makes sprites appear like a badly tuned television: they blink in, and their picture tears in short bursts.
///
/// A sprite without a material is given the "glitch" one. A sprite that wears another, as during a hit flash, only
/// blinks until that is taken off.
class TvEffectTest : public Component {
public:
    std::vector<SpriteRenderer*> render;
    float duration = 0.5f; ///< Of one burst.
    float range = 0.1f;    ///< The strongest tear; 0.1 shifts a line by up to 6 units.
    float rest = 0.2f;     ///< The calm after each burst.
    int time = 1;          ///< The bursts still to play. They are used up, so set it before every play().
    Action onComplete;
    int curTime = 0; ///< The bursts that the last play() began with.

    void play();
    /// Ends the tearing, without onComplete. The blink runs on.
    void stop();
    /// Ends the blink too, and leaves the sprites' alpha to the caller.
    void cancel();

    void onDisable() override { tear(0); }

private:
    Routine playBursts();
    void tear(float strength);
    void stopBlinking();

    RoutineHandle _bursts;
    std::vector<Tween> tweeners;
    std::vector<MaterialPtr> _glitches; ///< One for each sprite, kept up to date also while it is not worn.
};
