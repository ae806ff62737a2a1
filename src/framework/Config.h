/*
 * Holds the constants and enumerations shared across the game, with the functions that name them.
 * The language codes choose texts and fonts in DataManager, and the attack and hurt types are
 * turned into text by nameOf().
 */
#pragma once

#include "framework/Engine.h"

#include <array>
#include <span>

namespace engine {
// An opaque declaration is enough to return the enum by value, so the engine's header is not
// needed here.
enum class SystemLanguage;
}

namespace Config {

/// The endless level. Story levels come before it, holiday levels after it.
inline constexpr int infiniteMapIdx = 10;

// DataManager switches on these codes. A value outside them gives the English document and the
// Simplified face.
inline constexpr int Language_EN = 1;
inline constexpr int Language_CN = 2;
inline constexpr int Language_CNF = 3;
inline constexpr int Language_JA = 4;
inline constexpr int Language_KO = 5;

/// A swipe between these angles from the x axis is vertical.
inline constexpr float ANGLE_OPERATION_1 = 45;
inline constexpr float ANGLE_OPERATION_3 = 135;

inline constexpr std::string_view TAG_TILE = "Tile";
inline constexpr std::string_view TAG_COIN = "Coin";
inline constexpr std::string_view TAG_FLOWER = "Flower";
inline constexpr std::string_view LAYER_ITEM = "Item";
inline constexpr std::string_view LAYER_ROLE = "Role";

inline constexpr std::array<float, 4> Rotation{0, 90, 180, 270};

inline constexpr Color BLUE = rgb(0x00efdd);
inline constexpr Color ORANGE = rgb(0xf8b703);
inline constexpr Color RED = rgb(0xf23c00);
inline constexpr std::array scrollColors{BLUE, ORANGE, RED};

enum class Direction { None, Top, Bottom, Left, Right };

// The values come in groups with room between them: Squat is 9, Dead1 is 61 and Attack4 is 84, so
// 85 to 89 are free before Laugh.
enum class CharcterAction {
    Walk,
    Idle,
    IdleRandom,
    Hit,
    Jump,
    JumpLoop,
    JumpEnd,
    Rush,
    Crash,
    Squat,
    Dead = 60,
    Dead1,
    Attack = 80,
    Attack1,
    Attack2,
    Attack3,
    Attack4,
    Laugh = 90,
};

// A new value needs its own case in nameOf(), or it is reported as "NONE".
enum class HurtType {
    NONE,
    BULLET,
    TRAP = 21,
    BEE,
    BEEBULLET,
    RUSSION,
    GB_DANCE,
    FLOWEY_WHIP = 30,
    FlOWEY_FLOWER,
    FLOWEY_DROP,
    ENDLESS_DROP = 99,
};

// Values must run from 0 without gaps, as they index the name table. CrossBall must stay last,
// because the size check counts up to it.
enum class AttackType {
    None,
    Rain,
    Coin,
    Lazer,
    Flower,
    Avatar,
    Bomb,
    Russion,
    Dance,
    Boomerang,
    Bee,
    ClownPoker,
    ClownRoll,
    ClowBall,
    CallSelf,
    Music,
    DontSetWhite,
    Tangle,
    Drop,
    Whip,
    Rap,
    Bone,
    Head,
    CallGoust,
    pumpkin,
    callBat,
    callSpider,
    RollBall,
    SnowBall,
    CrossBall,
};

enum class Sorting { None, Wall, Shadow, Role, Bullet };
// Starts at 1, so a zeroed value matches neither choice.
enum class ChangeAccording { StarNum = 1, Timing };

template <class... Args>
using BoolFunc = std::function<bool(Args...)>;

/// Indexed by the attack type.
std::span<const std::string_view> attackTypeNames();
std::string_view nameOf(AttackType type);
std::string_view nameOf(HurtType type);

SystemLanguage GetSystemLanguage();

} // namespace Config

using Config::AttackType;
using Config::CharcterAction;
using Config::Direction;
using Config::HurtType;
