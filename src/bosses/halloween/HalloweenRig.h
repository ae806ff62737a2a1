#pragma once

#include "bosses/Figures.h"
#include "engine/motion/Animator.h"
#include "framework/Engine.h"

class Halloween;

/// Passes the ghost's animation events on to the boss.
class DeadGod : public Component {
public:
    Halloween* halloween = nullptr;

    void onWave() const;
};

/// The same for the witch.
class WitchAni : public Component {
public:
    static constexpr std::string_view callBatAudio = "call-bat";

    Action handler;
    Action deadhandler;

    void onWitchShowComplete() const { fire(handler); }
    void onDead() const { fire(deadhandler); }
    void onCallBat() const;
};

/// The figures of the graveyard's boss, and what its pieces share.
namespace halloween {

inline constexpr BossArt art{"halloween"};

// From the boss's object
inline constexpr Vec2 GHOST_NECK{8, -10};
inline constexpr Vec2 WITCH_SEAT{8, -26};
/// From the neck.
inline constexpr Vec2 SKULL_CENTRE{0, 31};

inline constexpr int FIGURE_ORDER = 300; ///< Behind whatever stands in the top row.
inline constexpr int AIR_ORDER = 1100;   ///< In front of whatever stands on the board.

inline constexpr Color LILAC = rgb(0xb9a8f5);
inline constexpr Color BREW = rgb(0x8fe39a);

/// A body in its place beside the boss's origin. The animator moves only what is inside its object.
struct Figure {
    Animator* ani = nullptr;
    Object* head = nullptr;
    SpriteRenderer* face = nullptr;
    SpriteRenderer* hurtFace = nullptr;

    /// Shows the hurt face, whatever is playing.
    void wince(bool hurts) const;
};

Figure addGhost(Object& parent);
Figure addWitch(Object& parent);
Animator& addPresenter(Object& parent, bool hasChineseName);

void playSound(std::string_view id);
/// Keys that step round the frames of `id`, `rate` a second, for `length` seconds.
Keys<const Sprite*> cycle(std::string_view id, float rate, float length);
/// Keys that go from `a` to `b` and back in each `period`, for `length` seconds.
template <class T>
Keys<T> swing(T a, T b, float period, float length)
{
    Keys<T> keys;
    for (int half = 0; float(half) * period / 2 <= length + TIME_EPSILON; ++half)
        keys.push_back({float(half) * period / 2, half % 2 == 0 ? a : b});
    return keys;
}
/// Hides the sprite's object at the end.
Tween fadeAway(SpriteRenderer& picture, float time);
/// At `size` 1 a burst hides a whole figure.
ParticleSystem& addPuffs(Object& parent, Vec2 at, Color color, float size);
ParticleSystem& addSparkles(Object& parent, Vec2 at, int burst, float rate);

} // namespace halloween
