#pragma once

#include "framework/Engine.h"

class Data;
struct CharacterFrames;

/// What the menus show of a role.
struct RoleIdleAndIcon {
    Frames idle; ///< The large portrait.
    const Sprite* icon = nullptr;
    const Sprite* effect = nullptr; ///< The particle of its move effect, if it has one.
};

/// A playable character.
struct RoleData {
    enum class RoleUnlockCondition { None, Coin, Cash, BeatBoss, SevenDaysReward, share };
    enum class MoveEffect { None, AfterImg, ParticleOnce, ParticleLoop };
    enum class DeadType { ANI, COW = 2 }; ///< Fading where it stands, or being flung off the screen.

    int uID = 0; ///< How the save knows it.
    RoleIdleAndIcon roleSprData;
    std::string roleSprDataPath; ///< Its art folder, and the resource path of its CharacterFrames.
    std::string roleName;        ///< Text keys.
    std::string intro;
    int hp = 1;
    int luckPercent = 0;   ///< Raises the good bonuses' share.
    int strong = 0;        ///< Seconds of shield after a hit.
    int Heart = 0;         ///< In the endless level, the seconds to each new life.
    bool flying = false;   ///< Traps and frost don't reach it.
    int greedyPercent = 0; ///< Extra coins at the end of a game.
    int price = 0;         ///< Coins; for BeatBoss, the level to pass.
    MoveEffect moveEffect = MoveEffect::None;
    RoleUnlockCondition unlockCondition = RoleUnlockCondition::None;
    const CharacterFrames* roleSprs = nullptr; ///< Null until it is loaded.
    DeadType deadType = DeadType::ANI;
};

/// The roles, from assets/data/roles.json, and the one being played.
class RoleSetting : public Component {
public:
    std::vector<RoleData> roleList;

    void load(const Data& data);
    /// The boot's hook; the roles need nothing.
    void init() {}

    int curRole() { return getRoleIdxByUID(curRoleData().uID); }
    /// Ignored unless the role is owned.
    void setCurRole(int index);
    /// The saved choice, until another is set.
    RoleData& curRoleData();

    /// Null, or -1, when there is no such role.
    RoleData* getRoleByUID(int uid);
    int getRoleIdxByUID(int uid);
    RoleData* getHalloweenRole();
    RoleData* getShareRole();

    /// Grants the roles that this level is worth.
    void onPass(int idx);

private:
    RoleData* _curRoleData = nullptr;
};
