/*
 * Puts together the night scene from sprites, from the sky at the back to the stars in front, and
 * sets its idle motion going. The struct keeps pointers only to the parts that callers may change;
 * the cloud and the cliff are left to themselves.
 */
#include "screens/menus/Lookout.h"

#include "engine/render/ParticleSystem.h"
#include "screens/menus/Ambience.h"

Lookout::Lookout(Object& parent)
{
    sky = &addSprite(parent, "intro/backdrop", {0, 0}, SKY);
    glints = &ambience::addTwinkles(parent, sprite("intro/spark"), {{-210, 20}, {210, 350}}, {3, 10}, GLINTS);
    glints->settings.burst = 50;
    glints->settings.rate = 36;
    glints->settings.maxParticles = 110;
    moon = &addSprite(parent, "intro/moon-asleep", {122, 196}, MOON);
    ambience::sway(moon->object(), 4, 5);
    ambience::drift(addSprite(parent, "intro/cloud", {70, -112}, CLOUDS).object(), 7, 270);
    addSprite(parent, "intro/cliff", HERO_AT, CLIFF);
    heroShadow = &addSprite(parent, "intro/shadow", HERO_AT, PROPS);

    crownLines = &addSprite(parent, "intro/crown", CROWN_AT, MOON);
    for (std::size_t i = 0; i < CROWN.size(); ++i) {
        stars[i] = &parent.addChild("star", CROWN_AT + CROWN[i]);
        starFaces[i] = &addSprite(*stars[i], "intro/star-calm", {0, 0}, STARS);
        // Across the seven stars the sway value climbs from 1.5 to 2.52 while the pulse value
        // falls from 2.1 to 1.32, so no two stars move alike.
        ambience::sway(starFaces[i]->object(), 10, 1.5f + 0.17f * float(i));
        ambience::pulse(starFaces[i]->object(), 1.12f, 2.1f - 0.13f * float(i));
    }
}
