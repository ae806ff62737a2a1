#pragma once

#include "hero/CharacterAnimation.h"

/// Seats a small copy of the hero in the plane. It leaves by itself once the hero is drawn as anything else.
void seatPilot(CharacterAnimation& hero);
