/*
 * Turns attack and hurt types into text and reads the system language from the running app's
 * configuration. Attack names sit in a table indexed by the enumerator's value, while hurt names
 * go through a switch.
 */
#include "framework/Config.h"

#include "engine/core/App.h"

namespace Config {

std::span<const std::string_view> attackTypeNames()
{
    // Static, so the returned span stays valid after the call. The order must follow AttackType:
    // entry 2 is "Coin" because AttackType::Coin is 2.
    static constexpr std::string_view NAMES[] = {
        "None",         "Rain",      "Coin",       "Lazer",      "Flower",    "Avatar",   "Bomb",     "Russion",
        "Dance",        "Boomerang", "Bee",        "ClownPoker", "ClownRoll", "ClowBall", "CallSelf", "Music",
        "DontSetWhite", "Tangle",    "Drop",       "Whip",       "Rap",       "Bone",     "Head",     "CallGoust",
        "pumpkin",      "callBat",   "callSpider", "RollBall",   "SnowBall",  "CrossBall"};
    static_assert(std::size(NAMES) == std::size_t(AttackType::CrossBall) + 1);
    return NAMES;
}

std::string_view nameOf(AttackType type)
{
    // There is no bounds check, so the type must be a declared enumerator.
    return attackTypeNames()[std::size_t(type)];
}

std::string_view nameOf(HurtType type)
{
    // The values have gaps, such as 1 to 21, which a table would have to fill.
    switch (type) {
    case HurtType::NONE: break;
    case HurtType::BULLET: return "BULLET";
    case HurtType::TRAP: return "TRAP";
    case HurtType::BEE: return "BEE";
    case HurtType::BEEBULLET: return "BEEBULLET";
    case HurtType::RUSSION: return "RUSSION";
    case HurtType::GB_DANCE: return "GB_DANCE";
    case HurtType::FLOWEY_WHIP: return "FLOWEY_WHIP";
    case HurtType::FlOWEY_FLOWER: return "FlOWEY_FLOWER";
    case HurtType::FLOWEY_DROP: return "FLOWEY_DROP";
    case HurtType::ENDLESS_DROP: return "ENDLESS_DROP";
    }
    return "NONE";
}

SystemLanguage GetSystemLanguage()
{
    return app().config.systemLanguage;
}

} // namespace Config
