/*
 * Plays clips on OpenAL channels that live in State. A tune is streamed from an OggFile of its
 * own, while an effect is decoded once into a buffer that its channels share. Voices steer their
 * channels, and tendChannels() feeds the streams and drops what has rung out. With a real device
 * the feeder thread calls it; a loopback mixer has no such thread, and mix() calls it instead. The
 * lock channelsInUse covers the channel list, which both threads use, but not the effects or the
 * prepared tunes, which the feeder doesn't touch.
 */
#include "platform/audio/Mixer.h"

#include "engine/core/Log.h"
#include "platform/QuietDrivers.h"
#include "platform/audio/Channel.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <deque>
#include <list>
#include <map>
#include <mutex>
#include <thread>

namespace platform {

using PreparedTune = std::pair<std::string, OggFile>;
namespace {

// Music sits below the effects, and leaves them room.
constexpr float MUSIC_GAIN = 0.6f;
constexpr float EFFECT_GAIN = 1.5f; // they are mono, and reach each speaker at 0.6 of this
// Also the step in which mix() renders, so that a loopback mixer feeds its streams as often as a
// real one.
constexpr std::chrono::milliseconds FEEDING_INTERVAL{20};

// The name's prefix alone decides between streaming and decoding whole, and which gain applies.
bool isMusic(const engine::AudioClip& clip)
{
    return clip.name.starts_with("music/");
}

} // namespace

// Owns the device, the context and all that was made in them. The feeder must be stopped before
// this is destroyed, because the destructor clears the channels without the lock.
struct Mixer::State {
    State(ALCdevice* opened, std::vector<ALCint> attributes) : device(opened)
    {
        // The closing 0 ends the list for OpenAL, so callers pass their attributes without one.
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
        context = device ? alcCreateContext(device, attributes.data()) : nullptr;
        if (context)
            alcMakeContextCurrent(context);
    }

    ~State()
    {
        // Channels go before the effect buffers that their sources still hold, and both go while
        // the context is current.
        channels.clear();
        for (const auto& [file, buffer] : effects)
            alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        if (context)
            alcDestroyContext(context);
        if (device)
            alcCloseDevice(device);
    }

    ALCdevice* device;
    ALCcontext* context;
    std::map<std::string, ALuint> effects;
    std::list<Channel> channels;
    std::mutex channelsInUse;
    std::deque<PreparedTune> preparedTunes; ///< Opened ahead, the latest last.
    std::jthread feeder;
};

// The game's handle on one channel. The list iterator stays valid while other channels come and
// go, and this channel can't be removed by tendChannels() before the destructor marks it as
// ringing out.
class Mixer::ChannelVoice final : public engine::Voice {
public:
    ChannelVoice(State& state, std::list<Channel>::iterator channel) : _state(state), _channel(channel) {}

    ~ChannelVoice() override
    {
        const std::lock_guard lock(_state.channelsInUse);
        // From here the channel belongs to the mixer, which drops it once it ends. Otherwise the
        // sound is cut off now.
        if (_ringOut)
            _channel->ringingOut = true;
        else
            _state.channels.erase(_channel);
    }

    void apply(const Settings& settings) override
    {
        const std::lock_guard lock(_state.channelsInUse);
        _channel->apply(settings);
    }

    void letRingOut() override { _ringOut = true; }

private:
    State& _state;
    std::list<Channel>::iterator _channel;
    bool _ringOut = false;
};

Mixer::Mixer(std::unique_ptr<State> state) : _state(std::move(state)) {}

Mixer::~Mixer()
{
    _state->feeder = {}; // stops and joins it
}

std::unique_ptr<Mixer> Mixer::open()
{
    // The lambda ends the life of the QuietDrivers object as soon as the device is open, before
    // the warning below is logged.
    auto state = [] {
        const QuietDrivers quiet;
        return std::make_unique<State>(alcOpenDevice(nullptr), std::vector<ALCint>{});
    }();
    // The context is null when either the device or the context itself couldn't be opened.
    if (!state->context) {
        engine::logWarning("there is no sound device, so the game will be silent");
        return nullptr;
    }
    std::unique_ptr<Mixer> mixer{new Mixer(std::move(state))};
    // The thread keeps a plain pointer to the mixer, which is good for as long as it runs because
    // the destructor joins it first.
    mixer->_state->feeder = std::jthread([fed = mixer.get()](const std::stop_token& stop) {
        for (; !stop.stop_requested(); std::this_thread::sleep_for(FEEDING_INTERVAL))
            fed->tendChannels();
    });
    return mixer;
}

std::unique_ptr<Mixer> Mixer::openLoopback()
{
    const std::vector<ALCint> format{ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                     ALC_FLOAT_SOFT,           ALC_FREQUENCY,   LOOPBACK_RATE};
    auto state = std::make_unique<State>(alcLoopbackOpenDeviceSOFT(nullptr), format);
    if (!state->context)
        throw std::runtime_error("can't open a loopback sound device");
    return std::unique_ptr<Mixer>{new Mixer(std::move(state))};
}

std::unique_ptr<engine::Voice> Mixer::play(const engine::AudioClip& clip, float fromSecond,
                                           const engine::Voice::Settings& settings)
{
    if (fromSecond >= clip.length && !settings.loop)
        return nullptr;
    // Decoding and opening files happen without the lock, so the feeder isn't held up. If either
    // throws, this list destroys the channel and the mixer never knew of it.
    std::list<Channel> started; // out of the feeder's sight until it plays
    Channel& channel = started.emplace_back(isMusic(clip) ? MUSIC_GAIN : EFFECT_GAIN);
    if (!channel.isValid())
        return nullptr;
    if (isMusic(clip))
        channel.stream(openTune(clip), fromSecond, settings);
    else
        channel.play(decoded(clip), fromSecond, settings);

    const std::lock_guard lock(_state->channelsInUse);
    // Splicing moves the list node itself, so the channel, which can't be copied, stays where it
    // is and becomes the first in the list.
    _state->channels.splice(_state->channels.begin(), started);
    return std::make_unique<ChannelVoice>(*_state, _state->channels.begin());
}

void Mixer::preload(const engine::AudioClip& clip)
{
    constexpr std::size_t PREPARED_TUNES = 4; // enough for a level and its boss
    if (!isMusic(clip))
        decoded(clip);
    else if (std::ranges::find(_state->preparedTunes, clip.file, &PreparedTune::first) == _state->preparedTunes.end()) {
        // Opening a tune reads its set-up, which takes about a millisecond.
        _state->preparedTunes.emplace_back(clip.file, OggFile(clip.file));
        // A fifth tune pushes out the one that was opened longest ago.
        if (_state->preparedTunes.size() > PREPARED_TUNES)
            _state->preparedTunes.pop_front();
    }
}

OggFile Mixer::openTune(const engine::AudioClip& clip)
{
    auto& prepared = _state->preparedTunes;
    const auto found = std::ranges::find(prepared, clip.file, &PreparedTune::first);
    if (found == prepared.end())
        return OggFile(clip.file);
    // The file leaves the list because a decoder has a single reading position. Playing the same
    // tune twice at once therefore opens it a second time.
    OggFile file = std::move(found->second);
    prepared.erase(found);
    return file;
}

unsigned Mixer::decoded(const engine::AudioClip& clip)
{
    // A new entry starts at 0, which means not decoded yet. If reading the file throws, the 0
    // stays and the next call tries again.
    ALuint& buffer = _state->effects[clip.file];
    if (!buffer) {
        OggFile file(clip.file);
        std::vector<short> samples(file.sampleCount());
        // The length comes from the file's own count, so it is cut down to what was really
        // decoded.
        samples.resize(file.read(samples));
        alGenBuffers(1, &buffer);
        file.fillBuffer(buffer, samples);
    }
    return buffer;
}

/// Each stream gets one piece a call, which is several times what it uses, and never holds up the game for long.
void Mixer::tendChannels()
{
    // Feeding comes before the removal, so a ringing stream that ran dry is started again instead
    // of being taken for finished.
    const std::lock_guard lock(_state->channelsInUse);
    for (Channel& channel : _state->channels)
        channel.feed();
    _state->channels.remove_if([](const Channel& channel) { return channel.ringingOut && channel.hasEnded(); });
}

std::vector<float> Mixer::mix(int frames)
{
    constexpr int FRAMES_PER_FEEDING = LOOPBACK_RATE * FEEDING_INTERVAL.count() / 1000;
    std::vector<float> samples(std::size_t(frames) * 2);
    // One feeding covers 44100 * 20 / 1000 = 882 frames, so 2000 frames are rendered as 882, 882
    // and 236.
    for (int done = 0; done < frames; done += FRAMES_PER_FEEDING) {
        tendChannels();
        alcRenderSamplesSOFT(_state->device, &samples[done * 2], std::min(FRAMES_PER_FEEDING, frames - done));
    }
    return samples;
}

} // namespace platform
