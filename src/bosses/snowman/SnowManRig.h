#pragma once

#include "framework/Engine.h"

/// Hands the figure's animation events on to the snowman.
class SnowManAni : public Component {
public:
    Action attack2Handler;
    Action attack1Handler;

    /// The stomp lands.
    void onAttack1() { fire(attack1Handler); }
    /// The cross ball leaves the hand.
    void onAttack2() { fire(attack2Handler); }
};

/// The pieces of the snowman's figure, for the fight and for the entrance.
struct SnowManRig {
    static constexpr Vec2 OFFSET{6, -10}; ///< The middle of his base, from the boss's position.
    static constexpr Vec2 NECK{0, 50};
    static constexpr Vec2 CROWN{0, 44};     ///< The helmet's place on the head.
    static constexpr float ARM_REST = -10;  ///< For either arm, a greater angle raises it.
    static constexpr int ORDER = 300;       ///< Of the hindmost piece; the others are less than 10 above it.
    static constexpr float SAG_TIME = 1.5f; ///< From his death until he dissolves.

    Object* figure = nullptr;
    Object* leftArm = nullptr; ///< As seen on the screen.
    Object* rightArm = nullptr;
    Object* head = nullptr;
    Object* helmet = nullptr;
    Object* heldBall = nullptr;
    SpriteRenderer* face = nullptr;
    SpriteRenderer* wince = nullptr;  ///< Stands in for the face, whatever the animator makes of that.
    SpriteRenderer* puddle = nullptr; ///< Beside the figure, so it neither flashes nor dissolves.

    static SnowManRig build(Object& parent, Vec2 at);
    /// One of the faces: "idle", "laugh" and so on.
    static const Sprite* look(std::string_view mood);

    Animator& addFightAnimator(SnowManAni& events) const;
    void setWincing(bool wincing) const;
};
