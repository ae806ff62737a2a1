#pragma once

#include "board/backgrounds/BgMotion.h"

/// The meadow's weather, and the dog who walks through it.
class FloweyBg : public BgMotion {
public:
    Object* dog = nullptr;
    std::vector<Object*> lightCloud; ///< With the butterflies: all that a storm drives away.
    std::vector<Object*> darkCloud;
    std::vector<Tinted*> sunlit; ///< What a storm dims.
    ParticleSystem* flower = nullptr;
    ParticleSystem* rain = nullptr;

    void init() override { dogRoutine = startRoutine(walkDog()); }
    void clear() override { dogRoutine.stop(); }
    /// Brings the storm.
    void transToDark();

private:
    Routine walkDog();

    RoutineHandle dogRoutine;
};
