#pragma once

#include "framework/SpriteAnimation.h"

/// A barrel. It hurts where it lands, and then blocks that cell until the hero has bumped it three times.
///
/// Its marker, its sights and its splinters lie beside it in the tree, so they neither fly nor hide with it.
class ClownRoll : public Component {
public:
    Object* tf = nullptr;
    Object* tip = nullptr;
    Object* sight = nullptr; ///< Over the hero, while the barrel falls.
    SpriteAnimation* ani = nullptr;
    ParticleSystem* explode = nullptr;
    Frames finalSpr; ///< Standing: whole, and after each bump.
    Cell location{0};

    static Object& build(Object& parent);

    void init(Vec2 initPos, Cell loc, const AudioClip* cicleAudio);
    /// One bump.
    void onRound();
    /// Breaks, if it stands.
    void dead();
    /// Takes its splinters away.
    void kill();
    void clear();

private:
    void land(const AudioClip* sound);

    Tween _dropTweener;
    Tween _curTween;
    int _round = 0; ///< The bumps that it can still take.
    bool _isAlive = false;
};
