#pragma once

#include "board/MapData.h"

// The text of a level's two data files, as readMapData and readMapResourse read it.

std::string formatMapData(const MapData& record);
std::string formatMapResourse(const MapResourse& resource, const MapData& record);
