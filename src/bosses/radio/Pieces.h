#pragma once

#include "framework/SpriteAnimation.h"

/// Sorting orders of the radio's things. The hero and the stars stand between PATH and THREAT.
namespace RadioOrder {
inline constexpr int TRACK = 10;
inline constexpr int LINES = 20;
inline constexpr int LEAVING_NOTE = 30;
inline constexpr int SHADOW = 40;
inline constexpr int BODY = 50;
inline constexpr int WRONG_MARK = 60;
inline constexpr int PATH = 600; ///< The first tile; later ones lie under it.
inline constexpr int THREAT = 1000;
} // namespace RadioOrder

class CellMarks;

/// A note.
struct MusicData : SpriteAnimation {
    bool isYellow = false;     ///< It has yet to jump on to the hero's row.
    bool isDown = false;       ///< On its run across the board, where it hurts.
    int row = 0;               ///< That it runs along, or has jumped on to.
    float ahead = -1;          ///< The way that it runs: -1 to the left, 1 to the right.
    CellMarks* lane = nullptr; ///< The cells of its row that it has yet to cross.
};

/// A rap bar.
struct RapData : SpriteRenderer {
    float width = 0; ///< How far it hurts to either side.
};

/// A falling piano key.
struct WhiteData : SpriteRenderer {
    bool isRed = false; ///< It has yet to jump into the hero's column.
};

/// What shows one entry of the tangle's path.
class TangleTile : public Component {
public:
    void awake() override;

    /// Grows, with an arrow along `step` or else with a sign. `place` is its entry's index in the path.
    void open(Vec2i step, bool hasSign, int place);
    bool forbids() const { return yesOrNo->sprite == _stopSign; }
    void complete();
    void fail();

private:
    Routine yesOrNoRoutine();
    void takeSignDown();

    SpriteRenderer* frame = nullptr;
    SpriteRenderer* spr = nullptr; ///< The part that grows and takes the colour.
    SpriteRenderer* arrow = nullptr;
    SpriteRenderer* yesOrNo = nullptr;
    const Sprite* _goSign = nullptr;
    const Sprite* _stopSign = nullptr;
    Tween tweener;
};

/// The tints of what hurts or has gone wrong, and of what is about to.
inline constexpr Color RADIO_RED{1, 0, 0, 1};
inline constexpr Color RADIO_YELLOW{1, 0.92f, 0.016f, 1};

/// Hides a piece, and ends whatever moves it.
inline void putAway(Object& piece)
{
    tween::killAll(piece, true);
    piece.hide();
}
