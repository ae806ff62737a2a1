#pragma once

#include "bosses/BossBase.h"
#include "bosses/dog/Bomb.h"
#include "hero/CharacterAnimation.h"

#include <array>

Object& addDogEntrance(Object& parent);

/// Sorting orders of the saucer's pieces, on SortingLayer::Effect.
namespace DogOrder {
enum { BEAM, FIRE, FIGURE, MUZZLE, WEAPON, EXPLOSION };
}

/// The jets under the saucer, burning.
SpriteAnimation& addSaucerFire(Object& saucer);

/// Commodore Biscuit, a beagle in a flying saucer. Before each round he shows which weapon he has picked.
///
/// | attack    | timeF                   | gapTimeF       | countI | gapI             |
/// |-----------|-------------------------|----------------|--------|------------------|
/// | Lazer     |                         |                | sweeps | columns swept    |
/// | Bomb      | the fuse                | between throws | bombs  | reach of a blast |
/// | Boomerang | a bone's flight one way | between throws | bones  |                  |
class Dog : public BossBase {
public:
    static constexpr int BONE_COUNT = 3;

    struct BoneData {
        Object* tf = nullptr;
        SpriteAnimation* spr = nullptr;
        Tween seq;
        ParticleSystem* showEffect = nullptr;
    };

    OwnedPool<Bomb> bombs;
    std::array<BoneData, BONE_COUNT> boneList;
    Object* lazer = nullptr;

    void awake() override;
    void clear() override { putWeaponsAway(); }

    /// The same as showLazer.
    void generateLazer(int /*lazerNum*/) { showLazer(); }
    /// Throws a bone down from where the saucer is, unless all of them are out.
    void getBone();
    /// Waits out the gap between two bombs.
    Routine onThrowBombComplete();
    /// Whether the bones of this attack come back in time to be thrown again.
    static bool hasBonesFor(const BossAttackData& attack);

private:
    void init() override;
    void playRound() override { runStep(choose()); }
    void afterRound() override { runStep(returnHome()); }
    void hurtAni() override;
    void statusTransfer() override;
    void onHeroDead() override;
    void onContinue() override;
    void dead() override;

    bool isActing() const { return ani->ani->isPlaying(); }
    Routine choose();
    void chooseEnd();
    Routine returnHome();
    Routine reel();
    Routine deadAni();
    void putWeaponsAway();

    // LazerAttack.cpp
    void buildLazer();
    void showLazer();
    Routine sweep(int start, int end, Action onSwept);
    void igniteLazer();
    void stopLazer();

    // BombAttack.cpp
    void generateBomb();
    Routine bombAttack();
    std::optional<int> pickBombCell() const;
    Bomb& getBomb();
    void removeBomb(int idx);
    void clearBombs();

    // BoneAttack.cpp
    void buildBones();
    Routine generateBone();
    static void putAway(BoneData& bone);

    SpriteAnimation* fire = nullptr;
    SpriteAnimation* headSprAni = nullptr;
    SpriteAnimation* _beam = nullptr;
    SpriteAnimation* effect = nullptr; ///< The ring that bursts from the muzzle.
    std::array<SpriteAnimation*, 3> deadAnis{};
    CellMarks* _columnMarks = nullptr;
    CellMarks* _boneMarks = nullptr; ///< The column that the next bone comes down.

    int attackCount = 0;    ///< Sweeps or throws so far in this round.
    int randomLazerIdx = 0; ///< The column in which the last sweep began.
    /// The places in the board's list of spawn cells that this round's burning bombs hold.
    std::vector<int> _bombGenerateIdxs;
    RoutineHandle _sweep;
};
