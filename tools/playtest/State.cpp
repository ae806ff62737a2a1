#include "engine/core/Log.h"
#include "playtest/Condition.h"
#include "playtest/Playtest.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

/// A float as a script would write it: 1 rather than 1.0, and 0.1 rather than 0.10000000149.
Json plainNumber(float value)
{
    return Json::parse(fmt::format("{}", value));
}

} // namespace

Json Playtest::state() const
{
    Json state;
    state["frame"] = _application->time.frameCount;
    state["scene"] = _application->sceneName();
    state["timeScale"] = plainNumber(_application->time.scale);
    state["errors"] = engine::logger().errorCount - _errorsBefore;
    return state;
}

bool Playtest::holds(std::string_view condition) const
{
    Arguments words(condition);
    const Condition parsed(words);
    words.finish();
    return parsed.holds(state());
}
