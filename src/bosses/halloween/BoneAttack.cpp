// Bone: `countI` rows, `gapTimeF` apart, each of `valInt` bones that come `doubleDelay` apart and run at `timeF`.

#include "board/MapGenerator.h"
#include "bosses/halloween/Halloween.h"
#include "hero/Prince.h"

#include <algorithm>

using namespace halloween;

namespace {

constexpr int boneFrameRate = 6; // ticks to a frame
constexpr float BONE_RADIUS = 7;
constexpr float RATTLE_DELAY = 1.5f;
constexpr int APPEAR_FRAME_RATE = 12;
constexpr float APPEAR_TIME = 0.4f;
constexpr int BONE_ORDER = 940;

} // namespace

void Halloween::onWave()
{
    _boneListCount = _curAttackData->countI;
    _boneListGap = _curAttackData->gapTimeF;
    _boneDir = 1;
    _boneEachRow = _curAttackData->valInt;
    _boneLocY.clear();
    for (int y = 0; y <= maxY; ++y)
        _boneLocY.push_back(y);
    for (BoneListInfo& row : bones)
        row.isActive = false;
    join(&Halloween::boneUpdate);
    stepAfter(RATTLE_DELAY, [] { playSound("bone"); });
}

void Halloween::boneUpdate()
{
    if (_boneListCount >= 1 && (_boneListGap += deltaTime()) > _curAttackData->gapTimeF) {
        _boneListGap -= _curAttackData->gapTimeF;
        --_boneListCount;
        startBoneRow();
    }
    bool isBusy = _boneListCount > 0;
    for (BoneListInfo& row : bones)
        if (row.isActive)
            isBusy |= updateBoneRow(row);
    if (!isBusy) {
        leave(&Halloween::boneUpdate);
        onRoundEnd();
    }
}

void Halloween::startBoneRow()
{
    const auto idle = std::ranges::find(bones, false, &BoneListInfo::isActive);
    BoneListInfo& row = idle != bones.end() ? *idle : bones.emplace_back();
    row.isActive = true;
    row.frameCount = row.boneCount = row.idx = 0;
    row.generateCount = 0;

    _boneDir = -_boneDir;
    const auto drawn = _boneLocY.begin() + rng().index(_boneLocY);
    const Cell from{_boneDir > 0 ? 0 : maxX, *drawn};
    const Cell to{maxX - from.x, from.y};
    _boneLocY.erase(drawn);
    row.startX = cellPosition(from).x;
    row.startY = cellPosition(from).y;
    row.endX = cellPosition(to).x;
    row.speed = _curAttackData->timeF * float(_boneDir);
    _marks.show(from, to, 0, _curAttackData->doubleDelay + APPEAR_TIME);
}

bool Halloween::updateBoneRow(BoneListInfo& row)
{
    if (++row.frameCount > boneFrameRate) {
        row.frameCount -= boneFrameRate;
        row.idx = (row.idx + 1) % movingBone.size();
    }
    bool isBusy = false;
    for (BoneInfo& bone : row.boneInfos) {
        isBusy |= bone.tf->isActive();
        if (bone.isMoving)
            moveBone(row, bone);
    }
    if (row.boneCount >= _boneEachRow)
        return isBusy;

    row.generateCount += deltaTime();
    if (row.generateCount >= _curAttackData->doubleDelay - TIME_EPSILON) {
        row.generateCount -= _curAttackData->doubleDelay;
        ++row.boneCount;
        showBone(row);
    }
    return true;
}

void Halloween::moveBone(const BoneListInfo& row, BoneInfo& bone)
{
    const float x = bone.tf->position.x + row.speed * deltaTime();
    if ((row.endX - x) * row.speed <= 0) {
        bone.isMoving = false;
        bone.sprAni->play(1, true, [](Object& sunk) { sunk.hide(); });
    } else {
        bone.tf->position.x = x;
        bone.sprAni->spr().sprite = movingBone[row.idx];
    }
    if (!hero().isHurting())
        hero().checkHitDis(bone.tf->worldPosition(), BONE_RADIUS);
}

void Halloween::showBone(BoneListInfo& row)
{
    auto bone = std::ranges::find_if(row.boneInfos, [](const BoneInfo& each) { return !each.tf->isActive(); });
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

void Halloween::hideBones()
{
    for (BoneListInfo& row : bones)
        for (BoneInfo& bone : row.boneInfos) {
            bone.sprAni->stop();
            bone.isMoving = false;
            bone.tf->hide();
        }
}
