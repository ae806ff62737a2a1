/*
 * Counts the heap allocations of quiet ticks and watches how far resident memory grows over long
 * play. The replaced global operator new does the counting, and a tick is quiet if the autopilot
 * did nothing before it and the fingerprint of the scenes is the same on both sides of it. Growth
 * is read from /proc, so it covers the whole process and not just what passes through operator
 * new.
 */
#include "Figures.h"
#include "Session.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/Text.h"
#include "framework/FrameAnimation.h"

#include <cstdlib>

namespace {

// One counter for each thread, so that allocations on other threads don't count against a tick.
thread_local long allocations = 0;

/// Changes whenever something spawns or starts: an object, a tween, a routine, an animation, a sound or a text.
std::size_t fingerprint()
{
    std::size_t hash = 0;
    // Multiplying before adding makes the order of the values count as well.
    const auto add = [&hash](auto value) { hash = hash * 1'000'003 + std::hash<decltype(value)>{}(value); };
    add(app().routines.startedSoFar());
    add(app().tweens.startedSoFar());
    for (Object* root : {&app().sceneRoot(), &app().persistentRoot()}) {
        root->forEach([&](Object& object) {
            add(object.isShown());
            if (const auto* animation = object.get<FrameAnimation>())
                add(animation->startedSoFar());
            if (const auto* source = object.get<AudioSource>())
                add(source->isPlaying() ? source->clip : nullptr);
            if (const auto* text = object.get<Text>())
                add(text->text());
        });
    }
    return hash;
}

double growthOver(int steps, const std::function<void(int)>& step)
{
    double warmedUp = 0;
    for (int i = 0; i < steps; ++i) {
        // The first fifth is warm-up: 3600 steps take their baseline before step 720, and 2 steps
        // before step 0.
        if (i == steps / 5)
            warmedUp = megabytes("VmRSS");
        step(i);
    }
    return megabytes("VmRSS") - warmedUp;
}

} // namespace

void* operator new(std::size_t size)
{
    ++allocations;
    if (void* memory = std::malloc(size))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void measureAllocations(Figures& figures)
{
    constexpr int SAMPLED_ONE_IN = 3; // a fingerprint takes far longer than a tick
    Session session(false);
    for (const int level : levelsToPlay(figures.quick)) {
        session.playLevel(level, figures.quick, [&] {
            // steer() stands on the left so that it runs in unsampled frames too.
            if (session.steer() || gameTime().frameCount % SAMPLED_ONE_IN != 0) {
                session.tick();
                return;
            }
            const std::size_t before = fingerprint();
            // Cleared after one fingerprint and read before the next, so that nothing they
            // allocate is counted.
            allocations = 0;
            session.tick();
            const long made = allocations;
            if (fingerprint() != before)
                return;
            ++figures.quietTicks;
            figures.quietTicksThatAllocate += made > 0;
            if (made > 0)
                logWarning("{} allocations in frame {}, {}", made, gameTime().frameCount, whereabouts());
        });
    }
}

void measureMemory(Figures& figures)
{
    constexpr int ONE_HOUR = 3600;
    Session session(true);
    session.start(10);
    figures.growthOverAnHour = growthOver(figures.quick ? 5 : ONE_HOUR, [&](int) {
        for (int i = 0; i < TICKS_PER_SECOND; ++i) {
            session.steer();
            session.tick();
        }
        session.draw();
    });
    const auto levels = levelsToPlay(figures.quick);
    figures.growthOverSceneChanges = growthOver(figures.quick ? 2 : 100, [&](int change) {
        // With eight levels, change 8 loads the first level and change 9 loads it again, so a
        // reload of the same level is covered too.
        session.start(change % 10 == 9 ? levels.front() : levels[std::size_t(change) % levels.size()]);
        session.draw();
    });
    figures.peakMemory = std::max(figures.peakMemory, megabytes("VmHWM"));
}
