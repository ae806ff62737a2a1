#include "board/backgrounds/Backgrounds.h"

#include "board/GameController.h"
#include "board/MapGenerator.h"
#include "board/backgrounds/Scenery.h"

Template findBackground(std::string_view name)
{
    static constexpr std::pair<std::string_view, Template> BACKGROUNDS[] = {
        {"island", islandBackground},                                     //
        {"circus", circusBackground},                                     //
        {"arcade", arcadeBackground},       {"tower", towerBackground},   //
        {"graveyard", graveyardBackground}, {"meadow", meadowBackground}, //
        {"club", clubBackground},
        {"village", villageBackground},
    };
    for (const auto& [place, background] : BACKGROUNDS)
        if (place == name)
            return background;
    return [](Object& parent) -> Object& { return Scenery(parent, board().curMapData->mapBg).root; };
}
