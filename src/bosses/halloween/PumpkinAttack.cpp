// pumpkin: `countI` pumpkins fall `gapTimeF` apart, each in a column of its own. They stand for `timeF` seconds, and
// every `gapTimeF` they shoot at speed `doubleDelay`.

#include "board/MapGenerator.h"
#include "bosses/halloween/Halloween.h"
#include "bosses/halloween/WitchPumpkin.h"

#include <algorithm>

namespace {

constexpr std::string_view witchLaughAudio = "witch-laugh";

/// A random column, or the first unused one to its right. One column is never tried.
std::optional<int> pickColumn(const std::vector<int>& used, int maxX)
{
    const int drawn = rng().range(0, maxX + 1);
    for (int probe = 0; probe < maxX; ++probe)
        if (const int column = (drawn + probe) % (maxX + 1); std::ranges::count(used, column) == 0)
            return column;
    return std::nullopt;
}

} // namespace

void Halloween::callPumpkin()
{
    play(*witchAni, LAUGH_W);
    halloween::playSound(witchLaughAudio);
    runStep(showPumpkin(*_curAttackData));
}

Routine Halloween::showPumpkin(BossAttackData attackData)
{
    std::vector<int> locIdx;
    for (int i = 0; i < attackData.countI; ++i) {
        const auto column = pickColumn(locIdx, maxX);
        if (!column)
            break;
        locIdx.push_back(*column);
        const Cell cell{*column, rng().range(maxY + 1 - WitchPumpkin::ROWS, maxY + 1)};
        if (const Object* occupant = board().getSthOnMap(cell))
            if (auto* older = occupant->get<WitchPumpkin>())
                older->dead();
        getPumpkin().init(cell, setting(), attackData);
        co_await seconds(attackData.gapTimeF);
    }
    onRoundEnd();
}

WitchPumpkin& Halloween::getPumpkin()
{
    return pumpkins.takeFirst([this]() -> WitchPumpkin& { return root->addChild("pumpkin").add<WitchPumpkin>(); });
}
