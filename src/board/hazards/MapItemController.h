#pragma once

#include "board/CountLaw.h"
#include "board/MapData.h"
#include "board/hazards/HandlerChain.h"
#include "framework/OwnedPool.h"

class Box;
class Fan;
class Flower;
class Ice;
class Wall;

/// Schedules the level's hazards.
///
/// A kind waits until `initStarNum` stars are eaten. From then on its step is on the update chain and its ramp, which
/// makes it harder with every star, on the eat chain. The pools last from level to level.
class MapItemController : public Component {
public:
    /// The record must outlive the level.
    void init(const MapData& m);
    void onGameStart() { _onMoveStartHandler.run(*this, 1); }
    void onUpdate() { _curUpdateHandler.run(*this); }
    void onEat(int starCount) { _curEatHandler.run(*this, starCount); }
    /// For the boss: walls go and nothing new comes, except that fans blow on.
    void pause();
    /// Restarts nothing.
    void resume() { _isPause = false; }
    bool isPause() const { return _isPause; }
    void clear();
    /// After the endless board's shrink number `idx`.
    void onReduce(int idx);
    void cancelRestrict();

    /// False when a wall stands between that cell and the one above it.
    bool checkMoveble(Cell loc) const;
    void wallCheck(Object& bullet, const std::function<void(Object&, bool)>& handler);

private:
    using UpdateChain = HandlerChain<MapItemController>;
    using CountChain = HandlerChain<MapItemController, int>;

    /// Asks for as many as the kind's count law draws.
    static constexpr int DRAWN_COUNT = -1;

    struct Handlers {
        UpdateChain::Handler step;
        CountChain::Handler ramp;
        CountChain::Handler joinCheck;
    };
    static const Handlers WALLS, BOXES, FANS, ICE, FLOWERS;

    /// Starts the kind, and answers true, or else leaves it waiting for its star.
    bool wire(const MapItemData& kind, const Handlers& handlers);
    /// Starts a waiting kind, and answers true, if its star has come.
    bool join(const MapItemData& kind, const Handlers& handlers, int starCount);
    /// Stops the kind, and answers true, from its `endStarNum` on.
    bool endIfDue(const MapItemData& kind, const Handlers& handlers, int starCount);
    /// From `range.x`, by 1/`divisor` of the range for each star since the kind started; `range.y` from `maxStar` on.
    float ramp(const MapItemData& kind, Vec2 range, int starCount, int divisor) const;
    void rampCountLaw(const MapItemData& kind, CountLaw& law, int starCount) const;

    // Walls (MapItemWalls.cpp)
    void initWalls(const MapItemData& data);
    void setWallPlaces(Cell max);
    void checkInitWall(int starCount);
    void onEatStarWall(int starCount);
    void wallUpdate();
    /// Tops the walls up to that number.
    void generateWall(int wallNum);
    Wall& getWallData();
    void reduceWalls(Cell max);
    void hideWalls();

    // Boxes (MapItemBoxes.cpp)
    void initBoxes(const MapItemData& data);
    void checkInitBox(int starCount);
    void onEatStarBox(int starCount);
    void boxUpdate();
    void generateBox();
    Box& getBoxData();

    // Fans (MapItemFans.cpp)
    void initFans(const MapItemData& data);
    /// Lists those of the columns `first` to `last` that are not listed yet.
    void addFanColumns(int first, int last, int topRow);
    void checkInitFan(int starCount);
    void onEatStarFan(int starCount);
    void fanUpdate();
    /// Tops the fans up to that number.
    void generateFan(int fanNum);
    Fan& getFanData();
    void onFanDead(Fan& fan);
    void reduceFans(Cell max);

    // Ice (MapItemIce.cpp)
    void initIce(const MapItemData& data);
    void checkInitIce(int starCount);
    void onEatStarIce(int starCount);
    void iceUpdate();

    // Flowers (MapItemFlowers.cpp)
    void initFlowers(const MapItemData& data);
    void checkInitFlower(int starCount);
    void onEatStarFlower(int starCount);
    void flowerUpdate();
    std::vector<Cell> drawFlowerCells() const;
    Routine flower();
    void flowerEnd(Object& obj);

    const MapData* _mapData = nullptr;
    UpdateChain _curUpdateHandler;
    CountChain _curEatHandler;
    CountChain _onMoveStartHandler;
    bool _isPause = false;

    const MapItemData* _wallData = nullptr;
    OwnedPool<Wall> _walls;
    CountLaw _wallRate;
    std::vector<Cell> wallLocs; ///< The cells that have another row above them, column by column.
    std::vector<int> wallIdxs;  ///< The places that are held.

    const MapItemData* _fanData = nullptr;
    OwnedPool<Fan> _fans;
    CountLaw _fanlRate;
    std::vector<Vec2> fanLocs;
    std::vector<int> fanIdxs;

    const MapItemData* _boxData = nullptr;
    OwnedPool<Box> _boxs;
    CountLaw _boxRate;
    std::vector<int> boxIdxs; ///< The spawn cells of the drop being made.
    float _curBoxGap = 0;     ///< Seconds to the next drop.
    float _boxGap = 0;

    const MapItemData* _flowerData = nullptr;
    OwnedPool<Flower> flowers;
    float _curFlowerGap = 0;
    float _flowerGapCount = 0; ///< Seconds to the next wave.
    float _curFlowerSlot = 0;  ///< The cells that a wave spares.

    const MapItemData* _iceData = nullptr;
    OwnedPool<Ice> _ices;
    float _curIceGap = 0;
    float _iceGapCount = 0; ///< Seconds to the next block.
};
