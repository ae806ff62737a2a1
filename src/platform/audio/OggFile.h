#pragma once

#include <memory>
#include <span>
#include <string>

struct stb_vorbis;

namespace platform {

/// A mono or stereo Ogg Vorbis file, decoded as it is read.
class OggFile {
public:
    /// Throws AssetError when the file is missing or damaged.
    explicit OggFile(const std::string& path);

    int channels() const { return _channels; }
    int sampleCount() const;
    void seek(float second);
    /// Returns how many samples it read: fewer than asked for only at the end.
    std::size_t read(std::span<short> samples);
    /// Puts samples from read() into an OpenAL buffer.
    void fillBuffer(unsigned buffer, std::span<const short> samples) const;

private:
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> _decoder;
    int _channels = 0;
    int _rate = 0;
};

} // namespace platform
