#pragma once

#include "framework/SpriteAnimation.h"

/// An egg, and the turkey in it. It hurts as it lands and once it has hatched; in between the hero can kick it.
class SnowBall : public Component {
public:
    static constexpr int DIGITS = 10;

    Object* tf = nullptr;
    SpriteRenderer* number = nullptr; ///< The countdown.

    /// Seconds until it hatches; below 0 when it is not counting down.
    float life() const { return _life; }
    /// The egg or its turkey is on the board.
    bool hasDroped() const { return _hasDroped; }
    /// Hatched or gone.
    bool exploded() const { return _exploded; }

    void awake() override;
    /// Its turkey will walk `gridCount` cells at `speed`, and then leave.
    void drop(Cell endPos, float ballLife, int gridCount, float speed);
    void onUpdate();
    void onPrinceMoveComplete(Cell loc);
    void kill();

private:
    void fall(float ballLife);
    void land(float ballLife);
    void showDigit() { number->sprite = numberSprs[int(_life)]; }
    void sortIntoRow(int row);
    void kickOffBoard();
    void breakShell();
    void hatch();
    void planPath();
    void walkFrom(Cell from);
    void turkeyWalkComplete();
    void fadeOut(float time);

    SpriteAnimation* ani = nullptr;
    SpriteAnimation* turkeyAni = nullptr;
    SpriteRenderer* crossTf = nullptr; ///< Marks the cell during the fall, so it is no child of the egg.
    ParticleSystem* dropEffect = nullptr;
    ParticleSystem* explodeEffect = nullptr;
    Frames ballShowSpr, ballSpr, numberSprs;
    const AudioClip* chickAudio = nullptr;
    const AudioClip* dropAudio = nullptr;
    const AudioClip* dropOutAudio = nullptr;

    float _life = -1;
    bool _hasDroped = false;
    bool _exploded = true;
    Cell _desPos{0}; ///< The egg's cell; after hatching, the end of the path.
    std::vector<Cell> _pathLocs;
    Cell _delta{0}; ///< The path's last step.
    int _gridCount = 0;
    std::size_t _turkeyIdx = 0;
    float _speed = 0;
    Tween turkeyTweener; ///< Whatever moves or fades it now.
};
