#pragma once

#include "framework/Engine.h"

/// The template of a level's background, which is centred on the screen; null for an unknown name.
Template findBackground(std::string_view name);

Object& islandBackground(Object& parent);
Object& meadowBackground(Object& parent);
Object& circusBackground(Object& parent);
Object& arcadeBackground(Object& parent);
Object& clubBackground(Object& parent);
Object& towerBackground(Object& parent);
Object& graveyardBackground(Object& parent);
Object& villageBackground(Object& parent);
