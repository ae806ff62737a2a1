#pragma once

#include <chrono>
#include <vector>

/// The worst value seen, and where.
struct Worst {
    double value = 0;
    char where[48] = "";

    void offer(double candidate, std::string_view place);
};

/// What the sections find. Each runs in a process of its own and writes here. Times are in milliseconds, and memory in
/// megabytes.
struct Figures {
    bool quick = false; ///< A taste of each section.

    double yardstickFrame = 0;
    double yardstickStart = 0;
    double yardstickMemory = 0;

    double start = 0;
    Worst tick;
    long quietTicks = 0;
    long quietTicksThatAllocate = 0;
    Worst frame;
    Worst drawCalls;
    double effectFrame = 0;
    Worst arrivalHitch; ///< As a multiple of the level's median frame.
    Worst deathHitch;
    double peakMemory = 0;
    double growthOverAnHour = 0;
    double growthOverSceneChanges = 0;
};

void measureYardstick(Figures& figures);
void measureStart(Figures& figures);
void measureTicks(Figures& figures);
void measureAllocations(Figures& figures);
void measureFrames(Figures& figures);
void measureMemory(Figures& figures);

class Stopwatch {
public:
    double milliseconds() const
    {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _start).count();
    }

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

double median(std::vector<double> values);
/// "VmRSS" is what this process holds now, and "VmHWM" the most that it ever has.
double megabytes(std::string_view field);
