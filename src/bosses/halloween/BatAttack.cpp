// callBat: `valInt` bats gather on the left, `countI` above and `gapI` on the right. They set off `gapTimeF` apart, at
// speed `timeF`.

#include "bosses/halloween/Bat.h"
#include "bosses/halloween/Halloween.h"

#include <algorithm>

namespace {

constexpr float OUTSIDE = 1.5f * Setting::gridSize;
constexpr float BAT_HALF_WIDTH = 28; // a bat that waits on a side shows its whole wingspan
constexpr float APPEAR_GAP = 0.2f;
constexpr float LAUGH_TIME = 0.5f;

} // namespace

void Halloween::onCallbat()
{
    const Vec2 span = cellPosition({maxX, maxY});
    // Beside the board, but no further out than the screen allows.
    const float halfScreen = setting()._screenWidth / 2 - BAT_HALF_WIDTH;
    const float left = std::max(-OUTSIDE, root->toLocal({-halfScreen, 0}).x);
    const float right = std::min(span.x + OUTSIDE, root->toLocal({halfScreen, 0}).x);
    placeBats(_curAttackData->valInt, {left, 0}, {0, span.y}, 90);
    placeBats(_curAttackData->countI, {0, span.y + OUTSIDE}, {span.x, 0}, 0);
    placeBats(_curAttackData->gapI, {right, 0}, {0, span.y}, -90);
    runStep(batAction());
}

void Halloween::placeBats(int count, Vec2 from, Vec2 span, float rotation)
{
    for (int i = 0; i < count; ++i) {
        Object& bat = getbat().object();
        bat.position = from + span * (count == 1 ? 0.5f : float(i) / float(count - 1));
        bat.rotation = rotation;
    }
}

Bat& Halloween::getbat()
{
    const auto spare = std::find_if(batBackupList.rbegin(), batBackupList.rend(),
                                    [](const Bat* bat) { return !bat->object().isActive(); });
    Bat* bat = spare != batBackupList.rend() ? *spare : &root->addChild("bat").add<Bat>();
    std::erase(batBackupList, bat);
    bat->object().hide();
    return *batList.emplace_back(bat);
}

Routine Halloween::batAction()
{
    for (Bat* bat : batList) {
        bat->show();
        co_await seconds(APPEAR_GAP);
    }
    play(*witchAni, LAUGH_W);
    co_await seconds(LAUGH_TIME);
    for (Bat* bat : batList) {
        bat->go(_curAttackData->timeF);
        co_await seconds(_curAttackData->gapTimeF);
    }
    retireBats();
    onRoundEnd();
}

void Halloween::retireBats()
{
    batBackupList.insert(batBackupList.end(), batList.begin(), batList.end());
    batList.clear();
}
