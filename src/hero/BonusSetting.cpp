/*
 * Reads the bonus kinds from data and draws one of them by weight. The list stays in enum order,
 * so a kind's number is also its index and its id. The steps build on each other: load fills the
 * list, init adds the bought levels, calRate turns weights into cumulative thresholds, and only
 * then can a draw return a kind.
 */
#include "hero/BonusSetting.h"

#include "framework/Data.h"
#include "hero/RoleSetting.h"
#include "services/UserDataController.h"

#include <algorithm>

namespace {

// In the order of BonusType, because the index found here is cast straight to that enum.
constexpr std::string_view KINDS[] = {"Mask",   "CoinTransfer",  "Heart",        "Box",
                                      "Frozen", "BulletSpeedUp", "BulletPowerUp"};

BonusData readBonus(const Data& data)
{
    BonusData bonus;
    bonus._type = BonusType(data["type"].asIndex(KINDS));
    bonus.rate = data["rate"].asPositive();
    data.read("isBenefit", bonus.isBenefit);
    data.read("showOnBoss", bonus.showOnBoss);
    for (const Data& value : data["levelAndVal"].items())
        bonus.levelAndVal.push_back(value.asFloat(0));
    bonus.levelAndCost = data["levelAndCost"].asInts(0);
    // Level 0 has a value but no price, so two prices go with three values. This keeps value()
    // inside the list from level 0 to topLevel().
    data["levelAndVal"].require(bonus.levelAndVal.size() == bonus.levelAndCost.size() + 1,
                                "needs one more value than there are prices");
    if (bonus.topLevel() > 0) { // only the upgrade screen shows texts
        bonus.bonusName = data["bonusName"].asString();
        bonus.intro = data["intro"].asString();
        bonus.nextIntro = data["nextIntro"].asString();
    }

    bonus.icon = data["icon"].asSprite();
    bonus.eatColor = data["eatColor"].asColor();
    if (bonus._type == BonusType::Mask || bonus._type == BonusType::Frozen) {
        bonus.effectSprs = data["effectSprs"].asFrames();
        bonus.statusOffset = data["statusOffset"].asVec2();
        data.read("statusWarning", bonus.statusWarning);
    }
    if (bonus._type == BonusType::Frozen)
        bonus.endSprs = data["endSprs"].asFrames();
    return bonus;
}

} // namespace

void BonusSetting::load(const Data& data)
{
    bonusList.clear();
    for (const Data& item : data.items()) {
        BonusData bonus = readBonus(item);
        // Compared before the push, so the size is the index this kind will get. A duplicate or
        // skipped kind fails here too, which lets getBonusData index by type.
        item["type"].require(int(bonus._type) == std::ssize(bonusList), "is out of order");
        bonusList.push_back(std::move(bonus));
    }
    data.require(bonusList.size() == std::size(KINDS), "needs all seven kinds");
    // calRate divides by these totals. The totals outside boss fights are at least as large, so
    // checking the boss ones covers all its divisions.
    data.require(totalRate(true, true) > 0 && totalRate(false, true) > 0,
                 "needs a good and a bad kind that drop during a boss fight");
}

void BonusSetting::init()
{
    for (int id = 0; BonusData & bonus : bonusList) {
        bonus.id = id++;
        bonus.level = userData().getBonusLevel(bonus.id);
    }
}

BonusData* BonusSetting::getBonusData(int type)
{
    return type >= 0 && type < std::ssize(bonusList) ? &bonusList[type] : nullptr;
}

float BonusSetting::totalRate(bool benefit, bool onBoss) const
{
    float total = 0;
    for (const BonusData& bonus : bonusList)
        if (bonus.isBenefit == benefit && (bonus.showOnBoss || !onBoss))
            total += bonus.rate;
    return total;
}

// With buffRate 0.5 and 20 percent luck the good kinds share 0.5 * 1.2 = 0.6. Good weights 1 and 3
// then take 0.15 and 0.45 of the draw, and the bad kinds split the remaining 0.4.
void BonusSetting::calRate()
{
    const float luck = float(global().roleSetting->curRoleData().luckPercent) / 100;
    // Capped at 1, or the bad kinds would get a negative share and the thresholds would fall.
    const float buffRate = std::min(setting().buffRate * (1 + luck), 1.0f);
    float sum = 0, bossSum = 0;
    for (BonusData& bonus : bonusList) {
        const float share = bonus.isBenefit ? buffRate : 1 - buffRate;
        const float withinShare = bonus.rate / totalRate(bonus.isBenefit, false);
        sum += share * withinShare;
        if (bonus.showOnBoss)
            bossSum += share * bonus.rate / totalRate(bonus.isBenefit, true);
        bonus.actualRate = sum;
        // A kind kept out of boss fights repeats the threshold before it, so drawBy never reaches
        // it.
        bonus.actualBossRate = bossSum;
        bonus.buffOnlyRate = bonus.isBenefit ? withinShare : 0;
    }
}

BonusData* BonusSetting::drawBy(float BonusData::*threshold)
{
    const float drawn = rng().value();
    for (BonusData& bonus : bonusList)
        if (drawn < bonus.*threshold)
            return &bonus;
    return nullptr;
}
