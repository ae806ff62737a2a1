#pragma once

#include "framework/SpriteAnimation.h"

#include <map>

/// The console's figure: its body, the face on its screen, and the card that it draws.
class GameBoyAnimation : public Component {
public:
    enum class Action { Walk, Idle, Transition, Russion, Russion2, Dance, Pray };

    /// What one action shows.
    struct GameBoyAniData {
        Action aniType = Action::Walk;
        Frames action;
        int frameRate = 8;
        Frames normalFace;
        Frames attackFace; ///< When it is hurt.
        Vec2 facePostion{0};
        bool isYoyo = false; ///< The body bobs.
    };

    /// The frames of Action::Dance, in which it turns into one wide screen, are drawn at half size.
    static constexpr float WIDE_SCALE = 2;

    Object* cardTf = nullptr;

    void awake() override;
    void init();

    /// Does nothing while that action plays, or when it has no record.
    void play(Action act, int loop, bool backwards = false, SpriteAnimation::OnComplete onComplete = {},
              int eventIdx = -1, engine::Action onEvent = {});
    void idle();
    /// Into the wide screen, and out of it. Playing anything else drops `onComplete`.
    void transform(engine::Action onComplete);
    void transformBack(engine::Action onComplete);
    void onHit();
    /// Prays for a card, shows it, and eats it. The cards are pieces, dance and bees.
    Routine pray(int cardIdx, engine::Action callback);
    void stopPray();
    void clear();
    /// The figure has no death of its own: RobotDead stands in for it.
    void dead() {}

private:
    void pose(const GameBoyAniData& data);
    void playFace(int loop);

    SpriteAnimation* ani = nullptr;
    SpriteAnimation* faceAni = nullptr;
    SpriteAnimation* cardAni = nullptr;
    std::map<Action, GameBoyAniData> aniDatas;
    GameBoyAniData lastAct;
    Tween _curPosTweener;
    Tween _cardTweener;
};
