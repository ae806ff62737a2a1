/*
 * Reads the role table, checks it, and keeps track of the role being played. Ownership and the
 * saved choice live in the user data, so choosing or granting a role goes through there. The
 * current role is a pointer into roleList, looked up from the save when first asked for, so load
 * has to run before the rest.
 */
#include "hero/RoleSetting.h"

#include "framework/Data.h"
#include "services/UserDataController.h"

#include <algorithm>

namespace {

using Condition = RoleData::RoleUnlockCondition;
using MoveEffect = RoleData::MoveEffect;

constexpr int HALLOWEEN_LEVEL = 11;
constexpr int MOST_HEARTS = 5;

// Both name tables follow the order of their enums, because readRole casts the index it finds
// straight to the enum.
constexpr std::string_view CONDITIONS[] = {"None", "Coin", "Cash", "BeatBoss", "SevenDaysReward", "share"};
constexpr std::string_view MOVE_EFFECTS[] = {"None", "AfterImg", "ParticleOnce", "ParticleLoop"};
constexpr std::string_view DEAD_TYPES[] = {"ANI", "COW"};

RoleData readRole(const Data& data)
{
    RoleData role;
    role.uID = data["uID"].asInt(1);
    role.roleSprDataPath = data["art"].asString();
    role.roleSprData = {data["portrait"].asFrames(), data["icon"].asSprite()};
    role.roleName = data["roleName"].asString();
    role.intro = data["intro"].asString();
    role.hp = data["hp"].asInt(1, MOST_HEARTS);
    data.read("luckPercent", role.luckPercent, 0, 100);
    data.read("strong", role.strong);
    data.read("Heart", role.Heart);
    data.read("flying", role.flying);
    data.read("greedyPercent", role.greedyPercent, 0, 1000);
    role.unlockCondition = Condition(data["unlockCondition"].asIndex(CONDITIONS));
    // The other conditions have no use for a price, so it isn't read for them and stays 0.
    if (const Condition how = role.unlockCondition;
        how == Condition::Coin || how == Condition::Cash || how == Condition::BeatBoss)
        role.price = data["price"].asInt(0);
    role.moveEffect = MoveEffect(data["moveEffect"].asIndex(MOVE_EFFECTS));
    if (role.moveEffect == MoveEffect::ParticleOnce || role.moveEffect == MoveEffect::ParticleLoop)
        role.roleSprData.effect = data["effect"].asSprite();
    // COW is 2 in the enum but second in the table, index 1, so a cast would give the wrong value.
    role.deadType = data["deadType"].asIndex(DEAD_TYPES) == 0 ? RoleData::DeadType::ANI : RoleData::DeadType::COW;
    return role;
}

// The result points into the vector, so it holds only until the vector next grows or is cleared.
RoleData* findRole(std::vector<RoleData>& roles, auto matches)
{
    const auto found = std::ranges::find_if(roles, matches);
    return found == roles.end() ? nullptr : &*found;
}

bool isWonBy(const RoleData& role, int level)
{
    return role.unlockCondition == Condition::BeatBoss && role.price == level;
}

} // namespace

void RoleSetting::load(const Data& data)
{
    roleList.clear();
    // It points into the list just cleared.
    _curRoleData = nullptr;
    for (const Data& item : data.items()) {
        RoleData role = readRole(item);
        // The lookup comes before the push, or the role would be found as its own duplicate.
        item["uID"].require(!getRoleByUID(role.uID), "belongs to another role");
        item["unlockCondition"].require((role.unlockCondition == Condition::None) == roleList.empty(),
                                        "must be None for the first role, and for no other");
        roleList.push_back(std::move(role));
    }
    // An empty list fails here too, as the lookup gives -1. curRoleData counts on there being a
    // first role.
    data.require(getRoleIdxByUID(UserDataController::STARTING_ROLE_UID) == 0, "the first role must have uID 1");
}

void RoleSetting::setCurRole(int index)
{
    if (index < 0 || index >= std::ssize(roleList) || !userData().hadRoleUnlocked(roleList[index].uID))
        return;
    _curRoleData = &roleList[index];
    userData().setRoleIdx(index);
}

RoleData& RoleSetting::curRoleData()
{
    // setCurRole ignores a saved index that is out of range or not owned. The pointer then stays
    // null, the first role stands in, and the next call tries again.
    if (!_curRoleData)
        setCurRole(userData().roleIdx());
    return _curRoleData ? *_curRoleData : roleList.front();
}

RoleData* RoleSetting::getRoleByUID(int uid)
{
    return findRole(roleList, [uid](const RoleData& role) { return role.uID == uid; });
}

int RoleSetting::getRoleIdxByUID(int uid)
{
    const RoleData* role = getRoleByUID(uid);
    return role ? int(role - roleList.data()) : -1;
}

RoleData* RoleSetting::getHalloweenRole()
{
    return findRole(roleList, [](const RoleData& role) { return isWonBy(role, HALLOWEEN_LEVEL); });
}

RoleData* RoleSetting::getShareRole()
{
    return findRole(roleList, [](const RoleData& role) { return role.unlockCondition == Condition::share; });
}

// Grants every role that matches, not just the first.
void RoleSetting::onPass(int idx)
{
    for (const RoleData& role : roleList)
        if (isWonBy(role, idx))
            userData().onGetRole(role.uID, true);
}
