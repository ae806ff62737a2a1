/*
 * Builds the "Global" object that carries the game's settings and services, then fills the
 * settings from data files. The hub keeps pointers to components on its own object, and they are
 * all in place before the first file is loaded.
 */
#include "board/GameController.h"
#include "bosses/ChaperSetting.h"
#include "framework/Data.h"
#include "hero/BonusSetting.h"
#include "hero/CharacterAnimation.h"
#include "hero/RoleSetting.h"
#include "scenes/Scenes.h"
#include "screens/RewardSetting.h"
#include "services/AudioController.h"
#include "services/ShareManager.h"
#include "services/Statistics.h"
#include "services/UserDataController.h"

void buildBootScene(Object& root)
{
    GameController::resetStatics();
    Object& object = root.addChild("Global");
    auto& hub = object.add<GlobalController>();
    hub.prefabSetting = &object.add<PrefabSetting>();
    hub.audioController = &object.add<AudioController>();
    hub.setting = &object.add<Setting>();
    hub.userData = &object.add<UserDataController>();
    hub.roleSetting = &object.add<RoleSetting>();
    hub.bonusSetting = &object.add<BonusSetting>();
    hub.rewardSetting = &object.add<RewardSetting>();
    hub.chaper = &object.add<ChaperSetting>();
    object.add<ShareService>();
    object.add<ShareManager>();
    root.addChild("Statistics").add<StatisticsManager>();

    hub.setting->load(Data::load("Data/setting"));
    hub.roleSetting->load(Data::load("Data/roles"));
    defineRoleFrames();
    hub.bonusSetting->load(Data::load("Data/bonuses"));
    // Must follow the roles, because RewardSetting::load looks up its role among them.
    hub.rewardSetting->load(Data::load("Data/rewards"), *hub.roleSetting);
    // Each load call reads one data file into the component that the hub points to.
    hub.chaper->load(Data::load("Data/chapters"));
}
