#include "board/backgrounds/Backgrounds.h"
#include "board/backgrounds/HalloweenBg.h"
#include "board/backgrounds/Scenery.h"
#include "board/backgrounds/StarRotation.h"

void HalloweenBg::start()
{
    after(0.5f, [this] {
        pumpkin->show();
        pumpkin->scale = {0, 0};
        tween::scale(*pumpkin, {1, 1}, 0.3f).ease(Ease::OutBack);
    });
}

Object& graveyardBackground(Object& parent)
{
    Scenery graveyard(parent, "graveyard");
    orbit(graveyard.piece("bat", {-56, 146}, 1, 10), {-104, 146}, {48, 22}, 0.9f);
    orbit(graveyard.piece("bat", {120, 148}, 0.7f, 10), {120, 130}, {30, 18}, 1.3f);
    bob(graveyard.piece("wisp", {134, -20}), {0, 8}, 2.8f);
    bob(graveyard.piece("wisp", {-136, -110}), {0, 8}, 3.5f);
    drift(graveyard.piece("fog", {90, -215}), 4);

    auto& background = graveyard.root.add<HalloweenBg>();
    background.brand = &graveyard.piece("brand", {-132, -246}).object();
    background.pumpkin = &graveyard.piece("pumpkin", {128, -254}, 1, 3).object();
    background.pumpkin->hide();
    drift(graveyard.piece("fog", {-80, -250}), 6);
    return graveyard.root;
}
