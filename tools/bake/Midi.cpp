/*
 * Works out how long a score lasts from the tempos, time signatures and last tick of its MIDI
 * file. Reader is a view that shrinks from the front as it is read, and running past its end
 * throws std::out_of_range, which scoreSeconds turns into an Error. All tracks fill one Timing
 * before secondsOf adds up the time, as a tempo holds for every track.
 */
#include "Midi.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace bake {
namespace {

constexpr unsigned META = 0xff, SET_TEMPO = 0x51, TIME_SIGNATURE = 0x58;
constexpr unsigned SYSTEM_EXCLUSIVE = 0xf0, PROGRAM_CHANGE = 0xc0, CHANNEL_PRESSURE = 0xd0;

/// abc2midi ends a track a few ticks after its last note or rest, which must not count as one more beat.
constexpr double END_SLACK_QUARTERS = 0.1;

/// It also writes a change of tempo one tick late, so those are moved to the nearest step of this grid.
constexpr double TEMPO_STEPS_PER_QUARTER = 48;

class Reader {
public:
    explicit Reader(std::string_view bytes) : _bytes(bytes) {}

    bool atEnd() const { return _bytes.empty(); }
    unsigned peek() const { return static_cast<unsigned char>(_bytes.at(0)); }

    Reader take(std::size_t size)
    {
        const Reader part(_bytes.substr(0, size));
        // The first substr shortens a size that is too large, but this one throws, so damaged
        // lengths are noticed.
        _bytes = _bytes.substr(size);
        return part;
    }

    unsigned number(int size)
    {
        unsigned value = 0;
        while (size-- > 0)
            value = value << 8 | take(1).peek();
        return value;
    }

    unsigned variableNumber()
    {
        unsigned value = 0, byte = 0;
        // Each byte carries seven bits, and its top bit says that more follow: 83 60 gives 3 * 128
        // + 96 = 480.
        do {
            byte = number(1);
            value = value << 7 | (byte & 0x7f);
        } while (byte & 0x80);
        return value;
    }

    Reader chunk()
    {
        take(4);
        return take(number(4));
    }

private:
    std::string_view _bytes;
};

struct Timing {
    // Half a second per quarter holds until a tempo at tick 0 replaces it.
    std::map<unsigned, double> secondsPerQuarter{{0, 0.5}}; ///< By the tick at which it takes over.
    double quartersPerBeat = 1;
    unsigned lastTick = 0;
};

void readTrack(Reader track, Timing& timing)
{
    unsigned tick = 0, status = 0;
    while (!track.atEnd()) {
        tick += track.variableNumber();
        // An event may leave out its status byte if it is the same as the last one; a byte without
        // the top bit is already data.
        if (track.peek() & 0x80)
            status = track.number(1);
        if (status == META) {
            const unsigned type = track.number(1);
            Reader data = track.take(track.variableNumber());
            // A tempo is in microseconds per quarter. A time signature gives its lower number as a
            // power of two in the second byte: 6/8 is 06 03, so a beat is 4 / 8 of a quarter. The
            // shortest beat found is kept, and at most one quarter.
            if (type == SET_TEMPO)
                timing.secondsPerQuarter[tick] = data.number(3) / 1e6;
            else if (type == TIME_SIGNATURE)
                timing.quartersPerBeat = std::min(timing.quartersPerBeat, 4 / std::exp2(data.number(2) & 0xff));
        } else if (status >= SYSTEM_EXCLUSIVE) {
            track.take(track.variableNumber());
        } else {
            const unsigned kind = status & 0xf0;
            track.take(kind == PROGRAM_CHANGE || kind == CHANNEL_PRESSURE ? 1 : 2);
        }
    }
    timing.lastTick = std::max(timing.lastTick, tick);
}

double secondsOf(const Timing& timing, double ticksPerQuarter)
{
    // Rounds up to a whole beat. At 480 ticks per quarter, a last tick of 1930 is 4.02 quarters,
    // which the slack lowers to 3.92, so it counts as 4 and not 5.
    const double beats = std::ceil((timing.lastTick / ticksPerQuarter - END_SLACK_QUARTERS) / timing.quartersPerBeat);
    double end = beats * timing.quartersPerBeat, seconds = 0;
    // Goes from the last tempo back to the first, each lasting until the one after it. In a score
    // of 4 quarters, a change to 1 s at tick 961 of 480 per quarter snaps to quarter 2, giving 2 *
    // 1 + 2 * 0.5 = 3 s. A change after the end adds nothing.
    for (auto tempo = timing.secondsPerQuarter.rbegin(); tempo != timing.secondsPerQuarter.rend(); ++tempo) {
        const double step = std::round(tempo->first / ticksPerQuarter * TEMPO_STEPS_PER_QUARTER);
        const double start = std::min(end, step / TEMPO_STEPS_PER_QUARTER);
        seconds += (end - start) * tempo->second;
        end = start;
    }
    return seconds;
}

} // namespace

double scoreSeconds(std::string_view midi, const fs::path& source)
{
    try {
        Reader file(midi);
        Reader header = file.chunk();
        header.take(4); // format and track count
        Timing timing;
        while (!file.atEnd())
            readTrack(file.chunk(), timing);
        return secondsOf(timing, header.number(2));
    } catch (const std::out_of_range&) {
        throw Error(source, "gives a damaged MIDI file");
    }
}

} // namespace bake
