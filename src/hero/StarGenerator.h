#pragma once

#include "framework/SpriteAnimation.h"

struct MapData;

/// The level's one star. Its object lies in the board's space.
class StarGenerator : public Component {
public:
    void awake() override;

    void init(const MapData& map);
    void generate();
    void onUpdate();
    /// True, with its sound, when a star that can be eaten is on that cell.
    bool checkEat(Cell pos);
    void onEat(int _starAmount, int _curStarCount);
    void onBossShowStart();
    void onReduce();
    void clear() { ani->stop(false); }
    void changeGap(float gap) { generateGap = gap < 0 ? USUAL_GAP : gap; }
    void restart() { _timeCount = 0; }

    void farestGenerate();
    void randomGenerate();

    /// The cell of the star that can be eaten now.
    std::optional<Cell> eatableCell() const { return _isGap ? std::nullopt : std::optional{starLocation}; }

private:
    static constexpr float USUAL_GAP = 1.5f;

    void hideStar();
    void flyToCounter(int starAmount, int starCount);

    Object* star = nullptr;
    SpriteAnimation* ani = nullptr;
    SpriteAnimation* _eatBurst = nullptr;
    void (StarGenerator::*generateHandler)() = &StarGenerator::farestGenerate;
    Cell starLocation{0};
    bool _isGap = true;
    float generateGap = USUAL_GAP;
    float _timeCount = 0;
};
