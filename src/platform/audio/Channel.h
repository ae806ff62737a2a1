#pragma once

#include "engine/audio/AudioDevice.h"
#include "platform/audio/OggFile.h"

#include <array>
#include <optional>
#include <vector>

namespace platform {

/// One OpenAL source, playing either a whole decoded clip or a file that is decoded a little ahead.
class Channel {
public:
    /// `gain` scales every volume that the channel is given.
    explicit Channel(float gain);
    Channel(const Channel&) = delete;
    ~Channel();

    /// False when the device had no source left.
    bool isValid() const { return _source != 0; }
    void play(unsigned buffer, float fromSecond, const engine::Voice::Settings& settings);
    void stream(OggFile file, float fromSecond, const engine::Voice::Settings& settings);
    void apply(const engine::Voice::Settings& settings);
    /// Decodes one more piece of a stream, if there is room for it.
    void feed();
    bool hasEnded() const;

    bool ringingOut = false; ///< Its voice is gone, and the mixer drops it when it has ended.

private:
    static constexpr int PIECES = 8;
    static constexpr int SAMPLES_PER_PIECE = 8192; // about 0.1 s of stereo

    int query(int property) const;
    void reclaimPlayedPieces();
    bool queuePiece();

    unsigned _source = 0;
    float _gain;
    engine::Voice::Settings _settings{.paused = true};
    std::optional<OggFile> _file;
    std::array<unsigned, PIECES> _pieces{};
    std::vector<unsigned> _freePieces;
    bool _fileEnded = false;
};

} // namespace platform
