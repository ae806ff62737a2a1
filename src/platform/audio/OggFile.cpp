/*
 * Wraps an stb_vorbis decoder and counts samples over all channels together, where stb_vorbis
 * counts them per channel.
 */
#include "platform/audio/OggFile.h"

#include "engine/core/Assets.h"

#include <AL/al.h>
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <algorithm>

namespace platform {

OggFile::OggFile(const std::string& path)
    : _decoder(stb_vorbis_open_filename(path.c_str(), nullptr, nullptr), stb_vorbis_close)
{
    if (!_decoder)
        throw engine::AssetError("can't read the sound " + path);
    const stb_vorbis_info info = stb_vorbis_get_info(_decoder.get());
    // Files with more channels are read as stereo, since fillBuffer() knows only mono and stereo.
    _channels = std::min(info.channels, 2);
    _rate = int(info.sample_rate);
}

int OggFile::sampleCount() const
{
    // One second of stereo at 44100 Hz gives 88200.
    return int(stb_vorbis_stream_length_in_samples(_decoder.get())) * _channels;
}

void OggFile::seek(float second)
{
    // The target is held to the last sample, so a start beyond the end still leaves something to
    // read before a loop wraps.
    if (second <= 0)
        stb_vorbis_seek_start(_decoder.get());
    else
        stb_vorbis_seek(_decoder.get(), std::min(int(second * float(_rate)), sampleCount() / _channels - 1));
}

std::size_t OggFile::read(std::span<short> samples)
{
    return stb_vorbis_get_samples_short_interleaved(_decoder.get(), _channels, samples.data(), int(samples.size())) *
           _channels;
}

void OggFile::fillBuffer(unsigned buffer, std::span<const short> samples) const
{
    alBufferData(buffer, _channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 ALsizei(samples.size_bytes()), _rate);
}

} // namespace platform
