/*
 * Builds the visible parts of the saucer: jets, figure and explosions. awake creates them and
 * keeps pointers to them in the Dog, whose other methods then play, show or hide them.
 */
#include "bosses/dog/Dog.h"

namespace {

constexpr Vec2 EXPLOSION_PLACES[]{{-30, -15}, {28, 22}, {5, -25}};

CharacterFrames figureFrames()
{
    // jumpLoop is not filled here, as Dog::choose sets it for each round.
    CharacterFrames lists;
    const Frames idle = frames("bosses/dog/idle");
    // The blink takes the place of the first picture in every second pass, so he blinks once in
    // eight frames. The idle list needs at least four pictures.
    lists.idle = {idle[0], idle[1], idle[2], idle[3], sprite("bosses/dog/idle-blink"), idle[1], idle[2], idle[3]};
    lists.laugh = frames("bosses/dog/laugh");
    lists.attack = frames("bosses/dog/pick");
    lists.jumpEnd = frames("bosses/dog/cheer");
    lists.attack1 = frames("bosses/dog/aim");
    lists.attack2 = frames("bosses/dog/toss");
    lists.dead1 = frames("bosses/dog/hurt");
    return lists;
}

} // namespace

SpriteAnimation& addSaucerFire(Object& saucer)
{
    SpriteAnimation& jets = addAnimation(saucer, "bosses/dog/fire", {0, 0}, DogOrder::FIRE, SortingLayer::Effect);
    jets.frameRate = 12;
    jets.playOnStart = true;
    return jets;
}

void Dog::awake()
{
    fire = &addSaucerFire(object());
    Object& figure = addAnimation(object(), "bosses/dog/idle", {0, 0}, DogOrder::FIGURE, SortingLayer::Effect).object();
    ani = &figure.add<CharacterAnimation>(figureFrames());
    // deadAnis and EXPLOSION_PLACES are matched by index, so they must grow together.
    for (std::size_t i = 0; i < deadAnis.size(); ++i) {
        deadAnis[i] = &addAnimation(object(), "bosses/dog/explosion", EXPLOSION_PLACES[i], DogOrder::EXPLOSION,
                                    SortingLayer::Effect);
        deadAnis[i]->frameRate = 16;
        deadAnis[i]->object().hide();
    }
}
