// The hero is pulled into a lane of two cells, and piano keys fall down both. Red ones jump into the hero's column.
//
// timeF: their speed. countI: the pattern. doubleDelay: how far above the hero a red one jumps.

#include "bosses/BossController.h"
#include "bosses/radio/Radio.h"
#include "framework/ColorUtil.h"
#include "hero/Prince.h"
#include "services/AudioController.h"

namespace {

constexpr Vec2 TRAIL_SCALE{0.9f, 6.8f};
constexpr float TRAIL_TIME = 0.5f;
constexpr float PAD_DELAY = 0.4f;
constexpr float PAD_TIME = 0.2f;
constexpr float KEY_LENGTH = 30;
constexpr float COLUMN_X = 20;
constexpr float FLOOR_Y = 13;
constexpr float KEY_RADIUS = 20;
constexpr float OTHER_COLUMN = 10; // the hero is at least this far aside
constexpr float JUMP_TIME = 0.1f;

// Capitals are the red keys. Whatever is neither 'l' nor 'L' counts as right.
bool isLeft(char key)
{
    return key == 'l' || key == 'L';
}

bool isRed(char key)
{
    return key == 'L' || key == 'R';
}

} // namespace

// The attack's lead-in. The pads start to fade in after 0.4 s and take 0.2 s, so startWhite()
// comes at 0.6 s, when they are fully seen.
void Radio::dontStepWhite()
{
    whiteRoot->show();
    whiteTrail->scale = {TRAIL_SCALE.x, 0};
    tween::scaleY(*whiteTrail, TRAIL_SCALE.y, TRAIL_TIME);
    for (SpriteRenderer* pad : {green1, green2}) {
        ColorUtil::toAlpha(*pad, 0);
        ColorUtil::doFade(*pad, 1.0f, PAD_TIME).delay(PAD_DELAY);
    }
    stepAfter(PAD_DELAY + PAD_TIME, [this] { startWhite(); });
    play(attack2, ENDLESS);
    audio().play("radio/keys");
}

void Radio::startWhite()
{
    hero().onWhiteStart();
    game().boss->generateCondition = [this](Cell cell) { return banBottom(cell); }; // for the rest of the fight
    _curRoutine = runStep(generateWhite());
    updateHandler = &Radio::whiteUpdate;
}

Routine Radio::generateWhite()
{
    const std::string_view map = radio::whiteMaps[_curAttackData->countI];
    // Keys fall at timeF units a second, so one step keeps them KEY_LENGTH apart: at a speed of 60
    // it lasts 0.5 s.
    const float stepTime = KEY_LENGTH / _curAttackData->timeF;
    // The pattern must not be empty. Its first key sets the side, so it gets no extra wait.
    bool lastWasLeft = isLeft(map.front());
    for (const char key : map) {
        if (key != radio::REST) {
            // The exchange stores the new side and compares the old one. From 'l' to 'r' the keys
            // are two steps apart, not one. Rests leave the side alone, so a change across a rest
            // gets the extra step too.
            if (std::exchange(lastWasLeft, isLeft(key)) != isLeft(key))
                co_await seconds(stepTime); // room for the hero to change sides
            getWhite(key);
        }
        co_await seconds(stepTime);
    }
}

void Radio::getWhite(char idx)
{
    WhiteData& key = whites.takeFirst([this]() -> auto& { return whiteRoot->addChild("key").add<WhiteData>(); });
    // A reused key may still have a tween from its last fall, such as the jump sideways, which
    // would pull it out of its new column.
    tween::killAll(key.object());
    key.sprite = sprite("bosses/radio/key");
    key.sortingOrder = RadioOrder::THREAT;
    key.isRed = isRed(idx);
    key.color = key.isRed ? RADIO_RED : WHITE;
    key.object().position = {isLeft(idx) ? -COLUMN_X : COLUMN_X, topY};
    tween::moveLocalY(key.object(), FLOOR_Y, _curAttackData->timeF).speedBased().ease(Ease::Linear).onComplete([&key] {
        key.object().hide();
    });
}

void Radio::whiteUpdate()
{
    whites.forEachActive([this](WhiteData& key) {
        const Vec2 at = key.object().worldPosition(), fromHero = at - hero().tf->worldPosition();
        // A key that hits does not jump, and only red ones get past this line.
        if (hero().checkHitDis(at, KEY_RADIUS) || !key.isRed)
            return;
        // There is no lower limit, so a red key already below the hero still jumps when the hero
        // changes sides.
        if (fromHero.y < _curAttackData->doubleDelay && std::abs(fromHero.x) > OTHER_COLUMN) {
            // This allows one jump per fall; the key keeps its red colour. The columns mirror each
            // other about the root, so negating x leads from -20 to 20.
            key.isRed = false;
            tween::moveLocalX(key.object(), -key.object().position.x, JUMP_TIME);
            audio().play("radio/key-jump");
        }
    });
    // An empty lane alone is not the end, as a rest in the pattern can leave it empty too.
    if (whites.activeCount() == 0 && !isPlayingPattern())
        whiteRoundEnd();
}

void Radio::whiteRoundEnd()
{
    // This goes first, or whiteUpdate() would find the lane still empty on the next frame and end
    // the round again while the trail shrinks.
    dropHandlers();
    tween::scaleY(*whiteTrail, 0, TRAIL_TIME);
    for (SpriteRenderer* pad : {green1, green2})
        ColorUtil::doFade(*pad, 0.0f, PAD_TIME);
    stepAfter(TRAIL_TIME, [this] {
        hero().onWhiteEnd();
        clearWhiteData();
        onRoundEnd();
    });
}

void Radio::clearWhiteData()
{
    whites.hideAll();
    putAway(*whiteRoot);
}
