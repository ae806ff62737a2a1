// The console draws pieces over the hero's column, block by block, and they fall through the board a cell at a time.

#include "bosses/console/GameBoy.h"
#include "bosses/console/GameBoyAnimation.h"
#include "hero/Prince.h"
#include "services/AudioController.h"

namespace {

// No block is more than a cell above the first, so a piece has left the board by the time it vanishes.
constexpr Russion::Layout LLayout{{{1, 0}, {2, 0}, {2, 1}}};
constexpr Russion::Layout ZLayout{{{1, 0}, {1, -1}, {2, -1}}};
constexpr Russion::Layout aLayout{{{1, 0}, {1, -1}, {2, 0}}};
constexpr Russion::Layout OLayout{{{0, 1}, {1, 1}, {1, 0}}};
// russionAttack uses one index for this list and for the block frames, so both must keep the same
// order.
constexpr std::array layoutList{LLayout, ZLayout, aLayout, OLayout};

constexpr Vec2 DRAWING_SPOT{0, 35}; // from the piece
constexpr float FLIGHT_TIME = 0.5f;
constexpr float BLOCK_TIME = 0.1f;
constexpr float VANISH_Y = -80;

} // namespace

void GameBoy::russion()
{
    // Makes the first fall come a full timeF after the attack starts.
    _russionTimeCount = 0;
    updateHandler = [this] { russionUpdate(); };
    generateRussion();
}

void GameBoy::generateRussion()
{
    runStep(russionAttack());
}

// Draws one piece and then sees to the next. The wait before the next runs from the end of the
// drawing and not from the fall, so several pieces can be on their way at once.
Routine GameBoy::russionAttack()
{
    const int shape = rng().index(layoutList);
    const Russion::Layout& layout = layoutList[std::size_t(shape)];
    const Vec2 start{float(Russion::leftColumn(layout, hero().next().x, maxX)) * Setting::gridSize, bottomY};
    Russion& piece = getRussion();
    piece.shape(layout, frames("bosses/console/block")[shape]);
    piece.object().position = start;
    // Holds the piece in place: dropRussions skips it until the last block is drawn, yet counts it
    // as present, so the round cannot end meanwhile.
    _curRussion = &piece;
    ++attackCount;

    flyTo(start + DRAWING_SPOT, FLIGHT_TIME);
    gameboyAni->play(GameBoyAnimation::Action::Russion, ENDLESS);
    co_await seconds(FLIGHT_TIME);

    audio().play("console/draw");
    russionShiny->object().show();
    for (SpriteRenderer* block : piece.blocks) {
        const Vec2 offset = block->object().position;
        block->object().show();
        tf->position = start + DRAWING_SPOT + offset;
        // The offset is in the piece's own half-size space. A block two cells across has an offset
        // of one cell, which SCALE turns back into two.
        russionShiny->object().position = start + offset * Russion::SCALE;
        co_await seconds(BLOCK_TIME);
    }
    russionShiny->object().hide();
    piece.markCellsBelow();
    _curRussion = nullptr;

    // After the last piece the console goes home, but the round goes on until russionUpdate finds
    // the board empty.
    if (attackCount < _curAttackData->countI)
        stepAfter(_curAttackData->gapTimeF, [this] { generateRussion(); });
    else
        flyTo(home(), FLIGHT_TIME).onComplete([this] { gameboyAni->idle(); });
}

Russion& GameBoy::getRussion()
{
    return russions.takeFirst([this]() -> auto& { return root->addChild("piece").add<Russion>(); });
}

void GameBoy::russionUpdate()
{
    _russionTimeCount += deltaTime();
    if (_russionTimeCount >= _curAttackData->timeF) {
        // Subtracting keeps the rest for the next fall: with a timeF of 0.5 and a count of 0.53,
        // 0.03 carries over. A reset to 0 would make the falls drift later.
        _russionTimeCount -= _curAttackData->timeF;
        const bool hasActive = dropRussions();
        // Both tests are needed, since the board may also be empty in the gap between two pieces.
        if (!hasActive && attackCount >= _curAttackData->countI) {
            logDebug("!hasActive && attackCount >= _curAttackData.countI");
            updateHandler = {};
            onRoundEnd();
        }
    }
    // Runs on every tick and not just at a fall, because the hero can walk into a resting piece.
    russions.forEachActive([](const Russion& piece) { piece.checkHit(); });
}

/// False when there was no piece, falling or being drawn.
bool GameBoy::dropRussions()
{
    // Counted before the fall, so the one that hides the last piece still returns true, and the
    // round ends one fall later.
    const int present = russions.activeCount();
    // A piece still being drawn does not fall, so on its own it makes no sound.
    if (present > (_curRussion ? 1 : 0))
        audio().play("console/fall");
    russions.forEachActive([this](Russion& piece) {
        if (&piece == _curRussion)
            return;
        // Tested before the move, so a piece that drops to VANISH_Y or below stays there for one
        // more interval.
        if (piece.object().position.y <= VANISH_Y)
            return piece.object().hide();
        piece.object().position.y -= Setting::gridSize;
        piece.markCellsBelow();
    });
    return present > 0;
}

void GameBoy::stopRussion()
{
    // The drawing may have been cut off halfway, so the shine and _curRussion are cleared as well.
    // The update handler is left to stopAttack.
    russions.hideAll();
    russionShiny->object().hide();
    _curRussion = nullptr;
}
