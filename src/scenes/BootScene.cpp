#include "framework/Data.h"
#include "framework/GlobalController.h"
#include "scenes/Scenes.h"
#include "services/AudioController.h"

void buildBootScene(Object& root)
{
    Object& object = root.addChild("Global");
    auto& hub = object.add<GlobalController>();
    hub.prefabSetting = &object.add<PrefabSetting>();
    hub.audioController = &object.add<AudioController>();
    hub.setting = &object.add<Setting>();
    hub.setting->load(Data::load("Data/setting"));
}
