/*
 * Finds the function that builds a level's background by searching a fixed table for the exact
 * name, so a new background can't be reached until it has a row here.
 */
#include "board/backgrounds/Backgrounds.h"

Template findBackground(std::string_view name)
{
    static constexpr std::pair<std::string_view, Template> BACKGROUNDS[] = {
        {"island", islandBackground},       {"meadow", meadowBackground},   {"circus", circusBackground},
        {"arcade", arcadeBackground},       {"club", clubBackground},       {"tower", towerBackground},
        {"graveyard", graveyardBackground}, {"village", villageBackground},
    };
    for (const auto& [place, background] : BACKGROUNDS)
        if (place == name)
            return background;
    return nullptr;
}
