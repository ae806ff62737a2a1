#pragma once

#include "Files.h"

namespace bake {

/// The length in seconds of a MIDI file's score, rounded up to whole beats. A failure is blamed on `source`.
double scoreSeconds(std::string_view midi, const fs::path& source);

} // namespace bake
