// Head: the skull flies a U over the board, each long leg in `timeF`. With `valInt` 0 it dives at the hero's column,
// with 1 it sweeps in from the left, and otherwise from the right.

#include "bosses/halloween/Halloween.h"
#include "hero/Prince.h"

using namespace halloween;

namespace {

constexpr float HEAD_RADIUS = 30;
constexpr float APPROACH_TIME = 1;
// The share of a long leg's time that the short leg of two cells takes.
constexpr float TURN_SHARE = 0.2f;
constexpr float RETURN_TIME = 0.5f;
constexpr std::string_view headAudio = "head";

} // namespace

std::array<Vec2, 4> planHeadFlight(int kind, Cell max, int heroColumn)
{
    const Vec2 last{max};
    if (kind != 0) {
        const float near = kind == 1 ? -1 : last.x + 1;
        const float far = last.x - near;
        return {{{near, last.y}, {far, last.y}, {far, last.y - 2}, {near, last.y - 2}}};
    }
    // The dive takes the neighbour on the hero's outer side, or the inner one if the hero stands
    // in an edge column, so the line stays on the board. With max.x 5, column 0 gives down 0.5 and
    // up 2.5, column 2 gives 1.5 and 3.5, column 3 gives 3.5 and 1.5, and column 5 gives 4.5 and
    // 2.5.
    const bool isLeftHalf = heroColumn <= (max.x - 1) / 2;
    const bool divesToTheRight = isLeftHalf ? heroColumn == 0 : heroColumn != max.x;
    const float down = float(heroColumn) + (divesToTheRight ? 0.5f : -0.5f);
    const float up = down + (isLeftHalf ? 2.0f : -2.0f);
    return {{{down, last.y + 1}, {down, -1}, {up, -1}, {up, last.y + 1}}};
}

void Halloween::headAttack()
{
    // A flight killed midway never reaches the step that clears this flag.
    isHeadMoving = false;
    join(&Halloween::headUpdate);
    // Read before the attack animation starts, so the loose skull sets off from where the figure's
    // head is now.
    head->setWorldPosition(_ghost.head->toWorld(SKULL_CENTRE));
    head->show();
    headSprAni->play(ENDLESS);
    play(*goustAni, HEAD_ATTACK);
    playSound(headAudio);

    const auto corners = planHeadFlight(_curAttackData->valInt, {maxX, maxY}, hero().curPos().x);
    const float legTime = _curAttackData->timeF;
    const float turnTime = legTime * TURN_SHARE;
    // The second marks take over when the skull is halfway along its first long leg. With `timeF`
    // 2 the marks span 0 to 2 s and 2 to 4.4 s, fades aside, while the legs run from 1 to 3 s and
    // from 3.4 to 5.4 s.
    markHeadLeg(corners[0], corners[1], 0, APPROACH_TIME + legTime / 2);
    markHeadLeg(corners[2], corners[3], APPROACH_TIME + legTime / 2, legTime + turnTime);

    const auto flyTo = [this](Vec2 corner, float time, Ease ease = Ease::Linear) {
        return tween::moveLocal(*head, corner * Setting::gridSize, time).ease(ease);
    };
    // The flag is up only between the first corner and the last, so the approach and the return
    // can't hurt.
    headSequence = ownStep(tween::sequence(*head)
                               .append(flyTo(corners[0], APPROACH_TIME, Ease::InQuad))
                               .appendCallback([this] { isHeadMoving = true; })
                               .append(flyTo(corners[1], legTime))
                               .append(flyTo(corners[2], turnTime))
                               .append(flyTo(corners[3], legTime))
                               .appendCallback([this] { isHeadMoving = false; })
                               .append(returnHead()));
    headSequence.onComplete([this] {
        hideHead();
        play(*goustAni, IDLE1);
        leave(&Halloween::headUpdate);
        onRoundEnd();
    });
}

/// The ends of a leg lie one cell outside the board.
void Halloween::markHeadLeg(Vec2 from, Vec2 to, float delay, float duration)
{
    // One cell along the leg. It trims both ends to the board: y 6 to -1 becomes 5 to 0.
    const Vec2 way = (to - from) / distance(from, to);
    const auto mark = [&](Vec2 aside) {
        _marks.show(Cell{from + way + aside}, Cell{to - way + aside}, delay, duration);
    };
    if (way.y == 0)
        return mark({0, 0});
    // A dive runs between two columns, so both are marked: x 1.5 gives columns 1 and 2.
    mark({-0.5f, 0});
    mark({0.5f, 0});
}

void Halloween::headUpdate()
{
    if (isHeadMoving)
        hero().checkHitDis(head->worldPosition(), HEAD_RADIUS);
}

Tween Halloween::returnHead()
{
    return tween::moveLocal(*head, PLACE + GHOST_NECK + SKULL_CENTRE, RETURN_TIME).ease(Ease::OutBack);
}

void Halloween::hideHead()
{
    // Without this, later steps would go on moving the hidden skull and still end the round.
    headSequence.kill();
    headSprAni->stop();
    head->hide();
}
