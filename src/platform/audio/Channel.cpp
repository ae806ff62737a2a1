/*
 * Drives one OpenAL source. play() attaches a whole decoded buffer, while stream() takes over a
 * file and cycles a fixed set of pieces through the source's queue. Both finish in apply(), which
 * starts the sound, because _settings begins as paused. A stream then needs regular calls of
 * feed(), which takes back played pieces and queues one newly decoded piece at a time.
 */
#include "platform/audio/Channel.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>

namespace platform {

Channel::Channel(float gain) : _gain(gain)
{
    alGenSources(1, &_source);
    if (!isValid())
        return;
    // OpenAL limits a source's gain to 1 by default, which would cut off a channel gain above
    // that.
    alSourcef(_source, AL_MAX_GAIN, gain);
    alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE); // stereo goes to the speakers as it was mixed
}

Channel::~Channel()
{
    // The source goes first, since OpenAL refuses to delete buffers that are still queued on one.
    if (isValid())
        alDeleteSources(1, &_source);
    if (_file)
        alDeleteBuffers(PIECES, _pieces.data());
}

void Channel::play(unsigned buffer, float fromSecond, const engine::Voice::Settings& settings)
{
    alSourcei(_source, AL_BUFFER, ALint(buffer));
    alSourcef(_source, AL_SEC_OFFSET, fromSecond);
    apply(settings);
}

void Channel::stream(OggFile file, float fromSecond, const engine::Voice::Settings& settings)
{
    _file = std::move(file);
    _file->seek(fromSecond);
    alGenBuffers(PIECES, _pieces.data());
    _freePieces.assign(_pieces.begin(), _pieces.end());
    // queuePiece() reads this before apply() stores the settings, and a looping file shorter than
    // one piece must wrap at once.
    _settings.loop = settings.loop;
    queuePiece(); // enough to start on: the rest is decoded off the game's thread
    apply(settings);
}

void Channel::apply(const engine::Voice::Settings& settings)
{
    constexpr float LOWEST_PITCH = 0.01f;
    alSourcef(_source, AL_GAIN, std::clamp(settings.volume, 0.0f, 1.0f) * _gain);
    alSourcef(_source, AL_PITCH, std::max(settings.pitch, LOWEST_PITCH));
    alSourcei(_source, AL_LOOPING, settings.loop && !_file); // a stream loops by decoding its start again
    // Acts on a pause at once, but resumes only after one. A stopped source is left alone: a
    // finished clip stays finished, and feed() restarts a stream that ran dry.
    if (settings.paused)
        alSourcePause(_source);
    else if (_settings.paused && query(AL_SOURCE_STATE) != AL_STOPPED)
        alSourcePlay(_source);
    _settings = settings;
}

void Channel::feed()
{
    if (!_file || (_fileEnded && !_settings.loop))
        return;
    // Asked first: a source that stops after the reclaiming would play its old pieces again.
    const bool ranDry = query(AL_SOURCE_STATE) == AL_STOPPED;
    if (ranDry && _settings.paused)
        return;
    reclaimPlayedPieces();
    if (!_freePieces.empty() && queuePiece() && ranDry)
        alSourcePlay(_source);
}

bool Channel::hasEnded() const
{
    return query(AL_SOURCE_STATE) != AL_PLAYING;
}

int Channel::query(int property) const
{
    ALint value = 0;
    alGetSourcei(_source, property, &value);
    return value;
}

void Channel::reclaimPlayedPieces()
{
    // Each new zero entry is the slot into which OpenAL writes the name of the buffer it gives
    // back.
    for (int played = query(AL_BUFFERS_PROCESSED); played > 0; --played)
        alSourceUnqueueBuffers(_source, 1, &_freePieces.emplace_back());
}

// Needs a free piece. With 3000 samples left in a looping file, it reads those, goes back to the
// start and reads 5192 more to fill the 8192. Returns false when there was nothing to queue.
bool Channel::queuePiece()
{
    std::array<short, SAMPLES_PER_PIECE> samples;
    std::size_t count = _file->read(samples);
    if (count < samples.size() && _settings.loop) {
        _file->seek(0);
        count += _file->read(std::span(samples).subspan(count));
    }
    _fileEnded = count < samples.size();
    if (count == 0)
        return false;
    _file->fillBuffer(_freePieces.back(), std::span(samples).first(count));
    alSourceQueueBuffers(_source, 1, &_freePieces.back());
    _freePieces.pop_back();
    return true;
}

} // namespace platform
