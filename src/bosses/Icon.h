#pragma once

#include "framework/Engine.h"

#include <array>

/// The boss star. Eaten, it fires beams at the boss's bar. Its object lies in the board's space.
class Icon : public Component {
public:
    Object* tf = nullptr;

    void awake() override;

    /// The star is out and can be eaten.
    bool isGenerate() const { return _isGenerate; }
    void show(Vec2 pos = {0, 0});
    void showIcon();
    Routine changeColor(SpriteRenderer* spr);
    /// `callBack` runs when the first beam arrives.
    void onEat(Action callBack);
    /// Takes the star away; beams in flight still arrive.
    void onTangel();
    /// Takes the beams away too.
    void stop();

private:
    struct Beam {
        Object* attackEffect;
        SpriteRenderer* attackEffectSpr;
        Tween tweener;
    };

    Color colorAhead(int places) const;
    void fireBeam(int index, Vec2 target, Action onArrival);

    SpriteRenderer* effect = nullptr;
    SpriteRenderer* sprRd = nullptr;
    ParticleSystem* sparcle = nullptr;
    ParticleSystem* appearsparcle = nullptr;
    std::array<Beam, 3> _beams{};
    RoutineHandle _curRoutine;
    Tween _curTweener;
    int _colorCount = 0;
    bool _isGenerate = false;
};
