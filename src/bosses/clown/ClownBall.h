#pragma once

#include "framework/SpriteAnimation.h"

/// A ball that bounces down the board a row at a time. It hurts only as it lands.
///
/// Its marker and its confetti lie beside it in the tree, so they neither fly nor hide with it.
class ClownBall : public Component {
public:
    /// The start of every bounce; the move to the next row takes the rest of its time.
    static constexpr float SQUASH_TIME = 0.2f;

    Object* tf = nullptr;
    Object* tip = nullptr;
    SpriteAnimation* ani = nullptr;
    ParticleSystem* explode = nullptr;
    bool isDead = true; ///< Free to be thrown again.

    static Object& build(Object& parent);

    /// Path 0 leads straight down; any other goes `dx` columns aside with every bounce, also off the board.
    void init(Vec2 initPos, int x, int y, int path, float gap, int dx, const AudioClip* bounceAudio);
    /// Bursts, if it is in play.
    void dead();
    void kill() { isDead = true; }
    void clear();

private:
    Routine fly(int path, int dx);
    void verticle();
    void corner(int dx);
    Sequence squash(float flatness);
    Vec2 target() const;
    void moveTip() { tip->position = target(); }

    int curX = 0; ///< The cell that it is on, or heading for.
    int curY = 0;
    float _gap = 0;
    Tween seq;
    RoutineHandle _curRoutine;
    const AudioClip* _boundAudio = nullptr;
};
