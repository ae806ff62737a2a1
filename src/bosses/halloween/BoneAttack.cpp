// Bone: `countI` rows, `gapTimeF` apart, each of `valInt` bones that come `doubleDelay` apart and run at `timeF`.

#include "board/MapGenerator.h"
#include "bosses/halloween/Halloween.h"
#include "hero/Prince.h"

#include <algorithm>
#include <numeric>

using namespace halloween;

namespace {

// The counter drops by this much rather than to 0, so the first change comes on the 7th update and
// later ones 6 updates apart.
constexpr int boneFrameRate = 6; // ticks to a frame
constexpr float BONE_RADIUS = 7;
constexpr float RATTLE_DELAY = 1.5f;
constexpr int APPEAR_FRAME_RATE = 12;
constexpr float APPEAR_TIME = 0.4f;
constexpr int BONE_ORDER = 940;
constexpr std::string_view boneAudio = "bone";

bool isShown(const BoneInfo& bone)
{
    return bone.tf->isActive();
}

} // namespace

// Called by the slam's animation event, not by doChoose, so the bones start when the fists land.
void Halloween::onWave()
{
    join(&Halloween::boneUpdate);
    runStep(sendBoneWave());
    stepAfter(RATTLE_DELAY, [] { playSound(boneAudio); });
}

// Sends the rows without waiting for the previous one to finish, then ends the round once no row
// is active. Rows are drawn without repeats, so `countI` must not exceed maxY + 1.
Routine Halloween::sendBoneWave()
{
    std::vector<int> unusedRows(std::size_t(maxY + 1));
    std::iota(unusedRows.begin(), unusedRows.end(), 0);
    for (int sent = 0; sent < _curAttackData->countI; ++sent) {
        co_await seconds(sent > 0 ? _curAttackData->gapTimeF : 0);
        const int y = unusedRows[std::size_t(rng().index(unusedRows))];
        std::erase(unusedRows, y);
        const Cell left{0, y}, right{maxX, y};
        // Directions alternate: the first row runs from right to left, the second from left to
        // right.
        runStep(sent % 2 == 0 ? sendBoneRow(right, left) : sendBoneRow(left, right));
    }
    while (std::ranges::any_of(bones, &BoneListInfo::isActive))
        co_await nextFrame();
    leave(&Halloween::boneUpdate);
    onRoundEnd();
}

Routine Halloween::sendBoneRow(Cell from, Cell to)
{
    const auto idle = std::ranges::find(bones, false, &BoneListInfo::isActive);
    // The reference is held across waits while other rows may be added, so `bones` must not move
    // its elements when it grows.
    BoneListInfo& row = idle != bones.end() ? *idle : bones.emplace_back();
    row.isActive = true;
    row.frameCount = row.idx = 0;
    row.startX = cellPosition(from).x;
    row.startY = cellPosition(from).y;
    row.endX = cellPosition(to).x;
    // The sign carries the direction: with `timeF` 100, a row from right to left gets -100.
    row.speed = std::copysign(_curAttackData->timeF, row.endX - row.startX);
    // The first bone also waits `doubleDelay`, so the warning covers that wait and the bone's
    // appearance.
    _marks.show(from, to, 0, _curAttackData->doubleDelay + APPEAR_TIME);

    for (int sent = 0; sent < _curAttackData->valInt; ++sent) {
        co_await seconds(_curAttackData->doubleDelay);
        showBone(row);
    }
    while (std::ranges::any_of(row.boneInfos, isShown))
        co_await nextFrame();
    row.isActive = false;
}

// The running frame belongs to the row, so its moving bones keep in step.
void Halloween::boneUpdate()
{
    for (BoneListInfo& row : bones) {
        if (++row.frameCount > boneFrameRate) {
            row.frameCount -= boneFrameRate;
            row.idx = (row.idx + 1) % movingBone.size();
        }
        for (BoneInfo& bone : row.boneInfos)
            if (bone.isMoving)
                moveBone(row, bone);
    }
}

void Halloween::moveBone(const BoneListInfo& row, BoneInfo& bone)
{
    const float x = bone.tf->position.x + row.speed * deltaTime();
    // The product tells whether the end is passed in either direction. With endX 0 and speed -100,
    // x = 5 gives 500 and runs on, while x = -1 gives -100 and stops.
    if ((row.endX - x) * row.speed <= 0) {
        bone.isMoving = false;
        // Once hidden, the bone can be reused by showBone and no longer holds up sendBoneRow.
        bone.sprAni->play(1, true, [](Object& sunk) { sunk.hide(); });
    } else {
        bone.tf->position.x = x;
        bone.sprAni->spr().sprite = movingBone[row.idx];
    }
    if (!hero().isHurting())
        hero().checkHitDis(bone.tf->worldPosition(), BONE_RADIUS);
}

// Reuses a hidden bone before making a new one. The bone neither runs nor hits until its
// appearance has played, since boneUpdate skips it while `isMoving` is false. The callback keeps
// the iterator, so `boneInfos` must keep iterators valid when it grows.
void Halloween::showBone(BoneListInfo& row)
{
    auto bone = std::ranges::find_if_not(row.boneInfos, isShown);
    if (bone == row.boneInfos.end()) {
        SpriteAnimation& made = addAnimation(*root, art("bone-appear"));
        made.frameRate = APPEAR_FRAME_RATE;
        bone = row.boneInfos.insert(bone, {&made.object(), &made});
    }
    bone->tf->scale.x = row.speed < 0 ? -1 : 1;
    bone->tf->position = {row.startX, row.startY};
    bone->tf->show();
    bone->sprAni->spr().sortingOrder = rowOrder(BONE_ORDER, int(row.startY / Setting::gridSize));
    bone->sprAni->play(1, false, [bone](Object&) { bone->isMoving = true; });
}

// Also frees the rows, so that the next wave can take them again. Halloween::goustDead interrupts
// the round before it gets here.
void Halloween::hideBones()
{
    for (BoneListInfo& row : bones) {
        row.isActive = false;
        for (BoneInfo& bone : row.boneInfos) {
            bone.sprAni->stop();
            bone.isMoving = false;
            bone.tf->hide();
        }
    }
}
