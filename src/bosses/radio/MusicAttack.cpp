// Notes leave along a stave, and come back across the board. Yellow ones jump on to the hero's row.
//
// timeF: their speed. gapTimeF: between two steps. countI, gapI: the patterns from the right and from the left.
// valInt: the steps that have a yellow note. doubleDelay: how near the hero one jumps.

#include "board/MapGenerator.h"
#include "bosses/CellMarks.h"
#include "bosses/radio/Radio.h"
#include "hero/Prince.h"
#include "services/AudioController.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float LINE_TIME = 0.2f;
constexpr float LINE_LENGTH = 9;
constexpr float LAND_LINE_DELAY = 0.4f;
constexpr float LAND_LINE_TIME = 0.5f;
constexpr float WHOLE_WAY = 18;
constexpr float HALF_WAY = 8.2f;
constexpr float OFF_SCREEN = 40;
constexpr Vec2 musicInitScale{0.5f};
constexpr int NOTE_FRAME_RATE = 6;
constexpr float NOTE_RADIUS = 15;
constexpr float JUMP_TIME = 0.2f;
constexpr std::string_view NOTE_LANE = "bosses/radio/note-lane";

std::vector<int> pickYellowSteps(int count, int steps)
{
    std::vector<int> picks;
    for (int picked = 0; picked < count; ++picked) {
        int step = rng().range(0, steps - picked);
        while (std::ranges::count(picks, step) > 0)
            step = (step + 1) % count;
        picks.push_back(step);
    }
    return picks;
}

} // namespace

void Radio::music()
{
    const bool fromRight = _curAttackData->countI != radio::NO_PATTERN;
    const bool fromLeft = _curAttackData->gapI != radio::NO_PATTERN;
    play(attack1, ENDLESS);
    audio().play("radio/stave");
    if (fromRight)
        openLines(*rightLine, *rightLandLine, 1, !fromLeft);
    if (fromLeft)
        openLines(*leftLine, *leftLandLine, -1, !fromRight);
    // With a left pattern the notes wait 0.4 + 0.5 = 0.9 seconds, until the landing lines are out.
    // With a right one alone they leave after 0.2, as soon as the stave is drawn.
    stepAfter(fromLeft ? LAND_LINE_DELAY + LAND_LINE_TIME : LINE_TIME, [this] { musicAttack(); });
}

// `side` is 1 or -1 and mirrors the pair: the stave grows one way and the landing line the other.
// A landing line on its own covers the whole way, while two take about half each.
void Radio::openLines(Object& line, Object& landLine, float side, bool isAlone)
{
    line.show();
    line.scale.x = side;
    tween::scaleX(line, side * LINE_LENGTH, LINE_TIME).ease(Ease::InQuad);
    landLine.show();
    landLine.scale.x = 0;
    tween::scaleX(landLine, -side * (isAlone ? WHOLE_WAY : HALF_WAY), LAND_LINE_TIME)
        .ease(Ease::InQuad)
        .delay(LAND_LINE_DELAY);
}

void Radio::musicAttack()
{
    const float right = rightX + OFF_SCREEN, left = leftX - OFF_SCREEN;
    if (_curAttackData->countI != radio::NO_PATTERN)
        _curRoutine = runStep(startMusic(radio::musicMaps[_curAttackData->countI], right, left));
    if (_curAttackData->gapI != radio::NO_PATTERN)
        _curRoutine2 = runStep(startMusic(radio::musicMaps[_curAttackData->gapI], left, right));
    updateHandler = &Radio::musicUpdate;
}

Routine Radio::startMusic(radio::RowPattern rightMap, float nearX, float farX)
{
    const int steps = radio::stepCount(rightMap);
    const std::vector<int> yellowSteps = pickYellowSteps(_curAttackData->valInt, steps);
    for (int step = 0; step < steps; ++step) {
        if (step > 0)
            co_await seconds(_curAttackData->gapTimeF);
        // std::exchange hands the yellow note to the first row that has a piece and clears the
        // flag, so a step has one at most.
        bool isYellowDue = std::ranges::count(yellowSteps, step) > 0;
        for (int row = 0; row < radio::ROWS; ++row)
            if (radio::pieceAt(rightMap, row, step) != radio::REST)
                sendNote(getMusic(std::exchange(isYellowDue, false)), row, nearX, farX);
    }
}

void Radio::sendNote(MusicData& note, int row, float nearX, float farX)
{
    // `speed` is copied because the flight back starts later, from a callback, when the current
    // attack may have changed.
    const auto flyTo = [&note, speed = _curAttackData->timeF](float x) {
        return tween::moveLocalX(note.object(), x, speed).speedBased().ease(Ease::Linear);
    };
    const float rowY = cellPosition({0, row}).y;
    // The stave is a half-scale board: a row at y 80 leaves at 40 above the line. Notes of both
    // sides start at `rightLine`.
    note.object().position = rightLine->position + Vec2{0, rowY / 2};
    note.row = row;
    note.ahead = farX > nearX ? 1.0f : -1.0f;
    // The stave crosses every row alike, so its row is marked from the moment that it leaves.
    markNoteLane(note);
    flyTo(nearX).onComplete([&note, flyTo, rowY, farX] {
        // The note is out past the edge when it jumps to its full size and real row. `isDown`
        // turns on the hit test in musicUpdate().
        note.isDown = true;
        note.spr().sortingOrder = RadioOrder::THREAT;
        note.object().scale = {1, 1};
        note.object().position.y = rowY;
        flyTo(farX).onUpdate([&note] { markNoteLane(note); }).onComplete([&note] {
            note.stop(false);
            note.object().hide();
            note.lane->clear();
        });
    });
}

/// On its way out, the whole of its row; on its run, the cells that it has yet to reach.
void Radio::markNoteLane(MusicData& note)
{
    note.lane->clear();
    const float x = note.object().position.x;
    // On the run, a cell stays marked until the note is 15 past its middle: for a note running
    // left at x 100, a cell at 110 keeps its mark and one at 115 loses it.
    for (int column = 0; column <= board().curMapData->max.x; ++column)
        if (!note.isDown || (cellPosition({column, 0}).x - x) * note.ahead > -NOTE_RADIUS)
            note.lane->mark({column, note.row}, {-note.ahead, 1});
}

MusicData& Radio::getMusic(bool isSpecial)
{
    MusicData& note = musicDatas.takeFirst([this]() -> auto& {
        auto& made = root->addChild("note").add<MusicData>();
        made.lane = &addCellMarks(*root, NOTE_LANE);
        return made;
    });
    // The jump of a yellow note is a tween of its own, so one may still be running on a reused
    // note and would pull it off its row.
    tween::killAll(note.object());
    note.isYellow = isSpecial;
    note.isDown = false;
    note.object().scale = musicInitScale;
    note.spr().sortingOrder = RadioOrder::LEAVING_NOTE;
    note.frameRate = NOTE_FRAME_RATE;
    // Yellow notes use picture 3 or 4, the others 1 or 2. The draw is from fxRng(), so it takes
    // nothing from the sequence of rng().
    note.play(frames(fmt::format("bosses/radio/music{}", (isSpecial ? 3 : 1) + fxRng().range(0, 2))), ENDLESS);
    return note;
}

void Radio::musicUpdate()
{
    musicDatas.forEachActive([this](MusicData& note) {
        const Vec2 at = note.object().worldPosition(), target = hero().tf->worldPosition();
        if (!note.isDown || hero().checkHitDis(at, NOTE_RADIUS))
            return;
        if (!note.isYellow || std::abs(at.x - target.x) >= _curAttackData->doubleDelay)
            return;
        // Cleared first, so a yellow note jumps once; it keeps its picture.
        note.isYellow = false;
        const float targetY = root->toLocal(target).y;
        if (std::abs(at.y - target.y) > 1)
            tween::moveLocalY(note.object(), targetY, JUMP_TIME);
        // The hero may be between two rows, so the nearest one is marked: 1.75 grid sizes give row
        // 2.
        note.row = int(std::lround(targetY / Setting::gridSize));
        markNoteLane(note);
    });
    // An empty stage is not enough: between two steps every note may be gone while the pattern
    // still has some to send.
    if (musicDatas.activeCount() == 0 && !isPlayingPattern())
        closeLines();
}

void Radio::closeLines()
{
    // The handlers go first, or musicUpdate() would find the same empty stage in the next frame
    // and close the lines again.
    dropHandlers();
    for (Object* landLine : {leftLandLine, rightLandLine})
        tween::scaleX(*landLine, 0, LAND_LINE_TIME).ease(Ease::InQuad);
    for (Object* line : {leftLine, rightLine})
        tween::scaleX(*line, 0, LINE_TIME).ease(Ease::InQuad).delay(LAND_LINE_TIME);
    stepAfter(LAND_LINE_TIME + LINE_TIME, [this] { musicRoundEnd(); });
}

void Radio::musicRoundEnd()
{
    clearMusicData();
    onRoundEnd();
}

void Radio::clearMusicData()
{
    for (MusicData& note : musicDatas) {
        note.stop(false);
        putAway(note.object());
        note.lane->clear();
    }
    for (Object* line : {leftLine, rightLine, leftLandLine, rightLandLine})
        putAway(*line);
}
