/*
 * Builds the graveyard from sprites with endless motions, then hands the signpost and the pumpkin
 * to a HalloweenBg on the scene's root. The pumpkin starts hidden, and start() pops it up half a
 * second later, so its pointer must be set by then.
 */
#include "board/backgrounds/Backgrounds.h"
#include "board/backgrounds/HalloweenBg.h"
#include "board/backgrounds/Scenery.h"
#include "board/backgrounds/StarRotation.h"
#include "effects/SpriteLight.h"

namespace {

/// A flickering pool of light round the lantern.
void light(Object& lantern)
{
    SpriteRenderer& pool = addSprite(lantern, "levels/graveyard/tile", {0, 0}, 0, SortingLayer::Background);
    pool.sortingOrder = lantern.get<SpriteRenderer>()->sortingOrder;
    pool.size = Vec2{84};
    pool.color = rgb(0xd8ff9a, 0.4f);
    pool.material = SpriteLight::makeGlow(0.1f);
    pool.object().add<SpriteLight>(pool);
    pulse(pool, 1.15f, 0.9f);
}

} // namespace

void HalloweenBg::start()
{
    after(0.5f, [this] {
        pumpkin->show();
        // Grows from nothing; OutBack overshoots full size before it settles.
        pumpkin->scale = {0, 0};
        tween::scale(*pumpkin, {1, 1}, 0.3f).ease(Ease::OutBack);
    });
}

Object& graveyardBackground(Object& parent)
{
    Scenery graveyard(parent, "graveyard");
    // Starts on the right-hand end of its ellipse, as -104 + 48 = -56, so the orbit begins without
    // a jump.
    orbit(graveyard.piece("bat", {-56, 146}, 1, 10), {-104, 146}, {48, 22}, 0.9f);
    orbit(graveyard.piece("bat", {120, 148}, 0.7f, 10), {120, 130}, {30, 18}, 1.3f);
    bob(graveyard.piece("wisp", {134, -20}), {0, 8}, 2.8f);
    bob(graveyard.piece("wisp", {-136, -110}), {0, 8}, 3.5f);
    drift(graveyard.piece("fog", {90, -215}), 4);

    auto& background = graveyard.root.add<HalloweenBg>();
    background.brand = &graveyard.piece("brand", {-132, -246}).object();
    background.pumpkin = &graveyard.piece("pumpkin", {128, -254}, 1, 3).object();
    light(*background.pumpkin);
    background.pumpkin->hide();
    // Added last, so this fog is drawn over the pumpkin.
    drift(graveyard.piece("fog", {-80, -250}), 6);
    return graveyard.root;
}
