#pragma once

#include "screens/menus/Lookout.h"

class SpriteAnimation;

/// The opening scene: the Commodore bags the stars, his sack tears over the five lands, and Pip goes after them.
class IntroScene : public Component {
public:
    Action onEnd;

    void awake() override;
    void start() override { startRoutine(perform()); }

private:
    Routine perform();
    void arrive();
    void nightFalls();
    void bag(std::size_t star);
    void getAway();
    void drop(std::size_t star, Vec2 land);
    void pose(std::string_view name);
    void leap();

    std::optional<Lookout> _stage;
    SpriteAnimation* _pip = nullptr;
    SpriteAnimation* _dog = nullptr;
    SpriteRenderer* _sack = nullptr;
    ParticleSystem* _spill = nullptr;
    Object* _saucer = nullptr;
    Object* _alarm = nullptr;
};
