/*
 * Switches one heart of the HUD between full, empty and hidden. The full heart is an image over
 * the outline, so losing it hides that image alone, and a flag records whether it is still there
 * to lose.
 */
#include "screens/play/HeartEffect.h"

#include "engine/render/ParticleSystem.h"
#include "screens/Widgets.h"

void HeartEffect::init()
{
    _isActive = true;
    go->show();
    content->show();
}

void HeartEffect::explode()
{
    // The flag drops with the first call, so MainUI::onHurt() can call this on every heart past
    // the count and only those just lost will burst.
    if (!std::exchange(_isActive, false))
        return;
    particle->play();
    content->hide();
}

void HeartEffect::hide()
{
    _isActive = false;
    go->hide();
}

void HeartEffect::awake()
{
    go = &object();
    // Added before the full heart, which covers it until explode() hides that one.
    ui::image(*go, "ui/heart-empty");
    content = &ui::image(*go, "ui/heart").object();
    particle = &addParticles(*go, {.sprites = frames("ui/heart-shard"),
                                   .burst = 7,
                                   .lifetime = {0.5f, 0.7f},
                                   .speed = {20, 45},
                                   .gravity = {0, -110},
                                   .size = {4, 6},
                                   .rotation = {0, 360},
                                   .spin = {-300, 300},
                                   .maxParticles = 14,
                                   .sortingLayer = SortingLayer::Interface});
}
