#pragma once

#include "framework/SpriteAnimation.h"

#include <array>

/// A ball that splits where it lands into four arms, which fly to the board's edges. Its object stays at the board's
/// origin, and is shown for as long as the ball is in play.
class SnowManCrossBall : public Component {
public:
    static constexpr std::size_t ARMS = 4;

    Object* tf = nullptr;                      ///< The ball, which goes on as the downward arm.
    std::array<SpriteAnimation*, ARMS> anis{}; ///< Down, up, left, right.

    /// From preShow until kill, also after its arms have faded: were all balls to leave play by themselves, the
    /// snowman's update would end a round that the throws end too.
    bool isPlaying() const { return _isPlaying; }

    void awake() override;
    /// Marks the target while the ball is still in the hand.
    void preShow(Vec2 des, float speed);
    /// Flies from where `tf` is.
    void show();
    void onUpdate();
    void checkComplete();
    void kill();

private:
    void split();
    void fadeArm(std::size_t arm);

    std::array<Tween, ARMS> tweeners;
    SpriteRenderer* crossTf = nullptr;
    const AudioClip* splitAudio = nullptr;
    bool _isPlaying = false;
    bool _isShowing = false; ///< The arms are out.
    float _speed = 0;
    Vec2 _des{0};
};
