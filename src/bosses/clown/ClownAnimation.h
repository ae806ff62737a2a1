#pragma once

#include "framework/SpriteAnimation.h"

#include <map>

/// What a clown's hands, face and hat share: a frame list for each type of animation, and the two stills of the trance.
template <class Type>
class ClownPart : public Component {
public:
    Object* tf = nullptr;
    SpriteAnimation* ani = nullptr;
    const Sprite* ThinkHold = nullptr;
    const Sprite* ThinkOut = nullptr;
    std::map<Type, Frames> anis;

    void play(Type aniType, int loop, bool backwards = false, SpriteAnimation::OnComplete onComplete = {},
              int eventIdx = -1, Action onEvent = {})
    {
        if (const auto found = anis.find(aniType); found != anis.end()) {
            ani->init(found->second);
            ani->play(loop, backwards, std::move(onComplete), eventIdx, std::move(onEvent));
        }
    }

    void thinkHold() { showStill(ThinkHold); }
    void thinkOut() { showStill(ThinkOut); }

private:
    void showStill(const Sprite* still)
    {
        ani->stop();
        ani->spr().sprite = still;
    }
};

enum class ClownAniType { Idle, Poker, Hurt };
enum class ClownHeadAniType { Idle, Laugh, IdleToBall, Ball, Circle, Hurt };

/// A free hand: the glove that leaves the body to throw things.
class ClownAnimation : public ClownPart<ClownAniType> {
public:
    Frames Idle, Poker, PokerHold, PokerMove, Hurt;

    void initAni();
    void move() { ani->play(PokerMove, ENDLESS); }
    void hold() { ani->play(PokerHold, ENDLESS); }
    void clear() { ani->stop(); }
};

/// The face or the hat.
class ClownHeadAnimation : public ClownPart<ClownHeadAniType> {
public:
    Frames Idle, Laugh, IdleToBall, Ball, Circle, Hurt;

    void initAni();
};

/// Passes the events of a clown's body animator on to the troupe.
class ClownAniController : public Component {
public:
    ClownAnimation* head = nullptr;
    ClownAnimation* left = nullptr;
    ClownAnimation* right = nullptr;
    Animator* ani = nullptr;
    bool hurtEndCall = false;
    Action onHat;
    Action onHurtEndHander;

    void play(ClownAniType type, int loop);
    void onTakeHat() { fire(onHat); }
    void onHurtEnd();
    void clear() {}
};

/// The body animator's state for that face.
std::string_view stateName(ClownHeadAniType type);
