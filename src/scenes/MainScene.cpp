/*
 * Builds the scene where the game is played. The controller is made first, then the board's parts
 * as children of "Board", then the UI, and a pointer to each is stored in the controller, through
 * which they can be reached.
 */
#include "board/GameController.h"
#include "board/MapGenerator.h"
#include "board/hazards/MapItemController.h"
#include "bosses/BossController.h"
#include "engine/render/Camera.h"
#include "hero/BonusController.h"
#include "hero/BulletGenerator.h"
#include "hero/Prince.h"
#include "hero/StarGenerator.h"
#include "scenes/Scenes.h"
#include "screens/play/MainUI.h"

void buildMainScene(Object& root)
{
    Object& camera = addMainCamera(root).object();
    auto& controller = root.addChild("GameController").add<GameController>();
    controller.mainCam = &camera;

    Object& map = root.addChild("Board");
    controller.map = &map.add<MapGenerator>(loadLevelList());
    controller.itemRoot = &map.addChild("Items");
    controller.mapItem = &map.addChild("Hazards").add<MapItemController>();
    controller.bonus = &map.addChild("Bonuses").add<BonusController>();
    controller.star = &map.addChild("Star").add<StarGenerator>();
    controller.boss = &map.addChild("Boss").add<BossController>();
    controller.prince = &map.addChild("Prince").add<Prince>();
    controller.bullet = &map.addChild("Bullets").add<BulletGenerator>();

    controller.ui = &addMainUI(root);
    // The guide and the buttons belong to the UI, so these two lines must come after addMainUI,
    // and the last one after the prince too.
    controller.guide = controller.ui->guide;
    controller.prince->controls.buttons = controller.ui->buttons;
}
