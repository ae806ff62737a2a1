#pragma once

#include "platform/Window.h"
#include "platform/audio/Mixer.h"
#include "playtest/Playtest.h"

#include <span>

/// The game with a hero who chases stars and can't run out of hearts.
class Session {
public:
    /// With a window, there is also a mixer, as in the real game.
    explicit Session(bool withWindow);

    /// Plays the level until its boss is beaten, or for three minutes if it has none. `frame` must call tick() once.
    void playLevel(int level, bool quick, const engine::Action& frame);
    void start(int level, bool atBoss = false);
    /// Does what the player would before the next tick. True if that was anything.
    bool steer();

    // Both return how long they took, in milliseconds.
    double tick();
    double draw();

    std::optional<platform::Window> window;
    std::unique_ptr<platform::Mixer> mixer;
    Playtest playtest;
};

std::span<const int> levelsToPlay(bool quick);
/// The level and, during a fight, the attack.
std::string whereabouts();
