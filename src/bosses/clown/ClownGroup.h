#pragma once

#include "bosses/BossBase.h"

class Clown;
class ClownAniController;
class SpriteAnimation;

/// Fizzwick and Fuddle, the conjurors of the circus. Fizzwick starts alone; once he has pulled Fuddle out of his hat,
/// Fuddle repeats every throw a moment later, and his finish ends the round.
class ClownGroup : public BossBase {
public:
    /// Above the board's lowest row.
    static constexpr float STAGE_HEIGHT = 275;

    Clown* main = nullptr;
    Clown* shadow = nullptr;
    SpriteAnimation* poof = nullptr;
    ParticleSystem* finale = nullptr;
    bool isDouble = false;

    void unableMove(Cell unablePos) override;
    void clear() override;

private:
    void init() override;
    void playRound() override;
    void hurtAni() override;
    void statusTransfer() override;
    void onHeroDead() override;
    bool roundOutlivesHero() const override;
    void onContinue() override;
    void dead() override;

    void startAttack();
    void callSelf();
    void onHat();
    void onMainEnd() { onRoundEnd(); }
    void onHurtEnd() { onRoundEnd(); }
    void onDeadHurtEnd();
    void forEachOnStage(const std::function<void(Clown&)>& visit) const;

    ClownAniController* _relay = nullptr; ///< The main clown's.
};

Object& addClownGroup(Object& parent);
Object& addClownEntrance(Object& parent);
