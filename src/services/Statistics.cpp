/*
 * Turns usage events into debug log lines through record, whose logEnabled option is an app-wide
 * service that setLogEnabled changes for the events that follow.
 */
#include "services/Statistics.h"

#include "engine/core/App.h"

namespace Statistics {
namespace {

struct Options {
    bool logEnabled = true;
};

void record(std::string_view event, std::string_view name = {})
{
    if (app().service<Options>().logEnabled)
        logDebug("statistics: frame {}", gameTime().frameCount);
    // This line is written whatever logEnabled says. The space belongs to the name, so an event
    // without one has no trailing space.
    logDebug("statistics: {}{}{}", event, name.empty() ? "" : " ", name);
}

} // namespace

void start()
{
    record("start");
}

void setLogEnabled(bool enabled)
{
    app().service<Options>().logEnabled = enabled;
}

void levelStart(std::string_view name)
{
    record("start", name);
}

void levelFinish(std::string_view name)
{
    record("finish", name);
}

void levelFail(std::string_view name)
{
    record("fail", name);
}

void pause()
{
    record("pause");
}

void resume()
{
    record("resume");
}

void processEnd()
{
    record("end");
}

} // namespace Statistics

void StatisticsManager::awake()
{
    // The object must survive scene changes, or later pauses and the quit would go unreported.
    app().keepAcrossScenes(object());
}
