#pragma once

#include "framework/Config.h"
#include "framework/SpriteAnimation.h"

#include <map>

/// A character's frame lists. Each role's are a resource under its `roleSprDataPath`.
struct CharacterFrames {
    Frames walk, idle, laugh, hit;
    Frames attack, attack1, attack2;
    Frames jumpLoop, jumpEnd;
    Frames dead1, dead2;
    Frames up, down, left, right;     ///< Stepping.
    Frames up2, down2, left2, right2; ///< Landing.
    Frames up3, down3, left3, right3; ///< Bumping into something.
};

/// Defines every role's frames as a resource.
void defineRoleFrames();

/// Plays a character's actions on the SpriteAnimation of its object.
class CharacterAnimation : public Component, public CharacterFrames {
public:
    explicit CharacterAnimation(CharacterFrames lists = {}) : CharacterFrames(std::move(lists)) {}

    bool shouldAdSprOnAwake = true;
    SpriteAnimation* ani = nullptr;
    MaterialPtr white = makeMaterial("white");
    MaterialPtr defaultMat;

    void awake() override;
    SpriteRenderer& spr() const { return ani->spr(); }

    /// Builds the action table. Call it again after changing a list.
    void addSprToDic();
    void copyFromAnother(const CharacterFrames& c);
    void copy(const CharacterFrames& other);

    /// Does nothing, and keeps the earlier callbacks, while that action is already playing.
    void play(CharcterAction act, int loop = ENDLESS, Action onComplete = {}, int eventIdx = -1, Action onEvent = {});
    /// Plays frames that are no action, so that whichever action comes next does start.
    void playList(Frames list, int loop, Action onComplete = {});
    void move(Direction dir);
    /// Lands, and then idles.
    void land(Direction dir, Action callback = {});
    void bump(Direction dir, Action callback = {});
    /// A white flash, then three blinks in `time` seconds that end at `maxAlpha`.
    Tween hurt(float time, float maxAlpha);
    /// Plays the action once, and fades out.
    void dead(CharcterAction act);
    void clear();

private:
    Frames byDirection(Direction dir, const Frames& top, const Frames& bottom, const Frames& leftward,
                       const Frames& rightward) const;
    Routine hurtAni();

    std::map<CharcterAction, Frames> actions;
    std::optional<CharcterAction> lastAct;
    Tween _curTweer;
};

/// Fades a sprite out and in again, `legs` halves in all. It ends at `alpha`, whatever else fades the sprite meanwhile.
Tween blink(Tinted& target, float alpha, float legTime, int legs);
