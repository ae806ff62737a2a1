#include "board/MapGenerator.h"

void MapGenerator::onEatStar(int) {}
void MapGenerator::reduceData(int) {}
