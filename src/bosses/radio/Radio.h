#pragma once

#include "bosses/BossBase.h"
#include "bosses/radio/Patterns.h"
#include "bosses/radio/Pieces.h"
#include "bosses/radio/TanglePath.h"
#include "framework/OwnedPool.h"

struct BossKind;
class RadioBg;
class RadioLight;

/// MC Static, the night club's boombox. Too cool to flinch at a wound, and he always finishes his number.
class Radio : public BossBase, public common::ITimerEvent {
public:
    /// On the board's top edge.
    static constexpr Vec2 STAND{101, 173};

    void awake() override;
    void onUpdate() override;
    void onPrinceMoveComplete(Cell loc) override;
    void clear() override;

    /// The tangle's path, in the order in which it is walked; empty outside a tangle.
    const std::vector<TangleData>& tanglePath() const { return tangleDatas; }
    static bool moveble(Cell cell) { return cell.x >= 2 && cell.x <= 5 && cell.y >= 2 && cell.y <= 5; }

private:
    // The fight (Radio.cpp)
    void init() override;
    void playRound() override;
    void hurtAni() override {}
    void onHeroDead() override { dropHandlers(); }
    void onContinue() override;
    void dead() override;
    void doChoose();
    void startAttack();
    void dropHandlers();
    void clearAttacks();
    /// Whether either side of a pattern has steps left to play.
    bool isPlayingPattern() const { return _curRoutine.isRunning() || _curRoutine2.isRunning(); }

    // RadioRig.cpp
    void buildProps();
    void play(const Frames& sprs, int loop, Action onComplete = {});

    // MusicAttack.cpp
    void music();
    void openLines(Object& line, Object& landLine, float side, bool isAlone);
    void musicAttack();
    Routine startMusic(radio::RowPattern rightMap, float nearX, float farX);
    void sendNote(MusicData& note, int row, float nearX, float farX);
    MusicData& getMusic(bool isSpecial);
    static void markNoteLane(MusicData& note);
    void musicUpdate();
    void closeLines();
    void musicRoundEnd();
    void clearMusicData();

    // RapAttack.cpp
    void rap();
    Routine rapAttack(radio::RowPattern rightMap, float startX, float endX);
    void sendBar(bool isLong, int row, float startX, float endX);
    RapData& getRap(bool isSpecial);
    void warnOfLongBar(int row, float startX);
    static Routine changeColor(SpriteRenderer* t);
    void rapUpdate();
    void clearRapData();

    // WhiteAttack.cpp
    void dontStepWhite();
    void startWhite();
    Routine generateWhite();
    void getWhite(char idx);
    void whiteUpdate();
    void whiteRoundEnd();
    bool banBottom(Cell vec) const { return vec.y != 0 || (vec.x != whiteMinX && vec.x != whiteMaxX); }
    void clearWhiteData();

    // TangleAttack.cpp
    void tangel();
    void tangleStart();
    static bool checkMoveble(Cell val);
    Routine generateTangleOneByOne();
    void generateTangle(TangleData& d, Cell lastLoc);
    void tangleUpdate();
    void onMoveCompleteTangle(Cell loc);
    void stepOffPath(Cell loc);
    void stepOnPath(TangleData& entry);
    void tangleRoundEnd();
    void clearData();

    SpriteAnimation* sprAni = nullptr;
    Frames idle, choose, attack1, attack2, deadSpr;
    RadioBg* radioBg = nullptr;
    float leftX = 0; ///< The screen's edges, in the board's space.
    float rightX = 0;

    void (Radio::*updateHandler)() = nullptr;
    void (Radio::*moveCompleteHandler)(Cell) = nullptr;
    RoutineHandle _curRoutine, _curRoutine2; ///< The pattern from the right, or the only one, and that from the left.

    OwnedPool<MusicData> musicDatas;
    Object* leftLine = nullptr; ///< The staves that notes leave on.
    Object* rightLine = nullptr;
    Object* leftLandLine = nullptr; ///< Those that they come back on.
    Object* rightLandLine = nullptr;

    OwnedPool<RapData> rapDatas;
    OwnedPool<SpriteRenderer> rapWarnings;

    OwnedPool<WhiteData> whites;
    Object* whiteRoot = nullptr;
    Object* whiteTrail = nullptr;
    SpriteRenderer* green1 = nullptr;
    SpriteRenderer* green2 = nullptr;
    int whiteMinX = 0;
    int whiteMaxX = 0;

    std::vector<TangleData> tangleDatas;
    OwnedPool<TangleTile> tangleTfs;
    OwnedPool<SpriteRenderer> tangleWrong;
    RadioLight* spotLight = nullptr;
    Tween spotlightTweener;
    int _attackCount = 0; ///< The path's entries shown so far.
    bool hasChangedMap = false;
    bool _shouldHold = false; ///< A newcomer is held still until two tiles show where the path is going.
    bool isTangleHit = false; ///< The last step was a correct one.
    bool curTangleComplete = false;
};

BossKind radioKind();
Object& radioEntrance(Object& parent);
