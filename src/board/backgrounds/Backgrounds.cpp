#include "board/backgrounds/Backgrounds.h"

#include "board/GameController.h"
#include "board/MapGenerator.h"

Template findBackground(std::string_view)
{
    return [](Object& parent) -> Object& {
        const std::string art = "levels/" + game().map->curMapData->mapBg + "/backdrop";
        return addSprite(parent, art, {0, 0}, 0, SortingLayer::Background).object();
    };
}
