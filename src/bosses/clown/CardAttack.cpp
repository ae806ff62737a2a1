// The hands work down the sides of the board, and deal a card along every other row.

#include "board/GameController.h"
#include "board/MapGenerator.h"
#include "bosses/CellMarks.h"
#include "bosses/clown/Clown.h"
#include "bosses/clown/ClownRig.h"
#include "hero/Prince.h"
#include "services/AudioController.h"

namespace {

// These are the values of countI in the attack's data, 0, 1 and 2, so their order must not change.
enum HandMode { RIGHT_HAND, LEFT_HAND, BOTH_HANDS };

constexpr float FLY_OUT_TIME = 0.3f;
constexpr int THROW_FRAME = 3;
constexpr float JAB = 10;
constexpr Vec2 pokerDeltaPos{10, 0};
constexpr Vec2 leftScale{1, 1};
constexpr Vec2 rightScale{-1, 1};
constexpr float CARD_REACH = 15;
constexpr int CARD_FRAME_RATE = 16;
constexpr std::string_view CARD_MARK = "bosses/clown/card-mark";

/// The marks point the way that the cards fly.
Vec2 laneScale(bool fliesLeft)
{
    return {fliesLeft ? 1.0f : -1.0f, 1};
}

} // namespace

void Clown::porker()
{
    // Stays set after the hands have finished, since cards may still be flying and must go on
    // hitting; dropCards clears it.
    _curUpdateHandler = [this] { porkerUpdate(); };
    const Action finish = [this] { actionEnd(); };
    const int mode = attackData->countI;
    // With both hands at work only the left one carries finish, so the round is ended once and not
    // twice.
    if (mode == RIGHT_HAND || mode == BOTH_HANDS)
        rightPoker(mode == RIGHT_HAND ? finish : Action{});
    if (mode == LEFT_HAND || mode == BOTH_HANDS)
        leftPoker(finish);
}

void Clown::rightPoker(Action callback)
{
    takeOut(rightSide());
    rightSeq = flyToTopRow(rightSide());
    _curRoutine = startRoutine(deal(rightSide(), height, std::move(callback)));
}

void Clown::leftPoker(Action callback)
{
    takeOut(leftSide());
    Object& hand = *left->tf;
    // Alone it opens on the top row, and only then falls in with its own rows.
    if (attackData->countI == LEFT_HAND)
        leftSeq = flyToTopRow(leftSide());
    else
        leftSeq = tween::sequence(hand)
                      .appendInterval(attackData->gapTimeF / 2)
                      .append(tween::moveLocalX(hand, leftX, FLY_OUT_TIME).ease(Ease::Linear))
                      .append(tween::moveLocalY(hand, height - size, FLY_OUT_TIME).ease(Ease::InQuad));
    // Its rows start one below the top. The right hand takes the top row and then every other one,
    // and the left fills those between.
    _leftRoutine = startRoutine(deal(leftSide(), height - size, std::move(callback)));
}

Tween Clown::flyToTopRow(Side side) const
{
    // Sideways at an even pace while the height eases in, so the hand flies out along a curve.
    Object& hand = *side.hand.tf;
    return tween::sequence(hand)
        .append(tween::moveLocalX(hand, side.x, FLY_OUT_TIME).ease(Ease::Linear))
        .join(tween::moveLocalY(hand, height, FLY_OUT_TIME).ease(Ease::InQuad));
}

/// Begins when the hand has flown out. Its rows lie two apart, counted down from `topY`.
Routine Clown::deal(Side side, float topY, Action callback)
{
    Object& hand = *side.hand.tf;
    const float gap = attackData->gapTimeF;
    // The flight time is copied now, so that a card keeps the value its attack began with.
    const Action letGo = [this, side, flightTime = attackData->timeF] { throwCard(side, flightTime); };
    // Index 0 is the left hand and 1 the right. A reference, so that the marks made on a hand's
    // first deal are stored and used again.
    CellMarks*& lane = _dealLanes[side.outward > 0];
    if (!lane)
        lane = &addCellMarks(*root, CARD_MARK);
    for (int dealt = 1;; ++dealt) {
        // Shown while the hand is on its way, so that the row is known before the card is. Alone, the left hand
        // opens on the top row.
        const float rowY = dealt == 1 && attackData->countI == LEFT_HAND ? height : topY - 2 * size * float(dealt - 1);
        // With max.y of 8 the right hand marks rows 8, 6, 4, 2 and 0, and the left 7, 5, 3 and 1.
        // Rounding guards against a float quotient that falls just under the whole row.
        lane->markRow(int(std::lround(rowY / size)), laneScale(side.outward > 0));
        while (side.seq.isPlaying())
            co_await nextFrame();
        side.hand.play(ClownAniType::Poker, 1, false, {}, THROW_FRAME, letGo);
        while (side.hand.ani->isPlaying())
            co_await nextFrame();
        side.hand.move();
        // Leaves before the next move is made, so the hand is not sent past its last row.
        if (dealt >= side.amount)
            break;
        // The jab goes out and back in two halves of gap / 2, and so ends together with the move
        // down. After the first card, dealt is 1 and the target lies two rows under topY.
        side.seq = tween::sequence(hand)
                       .append(tween::moveLocalX(hand, side.x + side.outward * JAB, gap / 2).loops(2, Loop::Yoyo))
                       .join(tween::moveLocalY(hand, topY - 2 * size * float(dealt), gap));
    }

    // Taken in world space, since the resting hand belongs to the body and the free one to the
    // root.
    const Vec2 home = side.resting.worldPosition();
    side.seq = tween::sequence(hand)
                   .append(tween::moveX(hand, home.x, gap).ease(Ease::InQuad))
                   .join(tween::moveY(hand, home.y, gap).ease(Ease::Linear))
                   .onComplete([side, callback] {
                       setOut(side, false);
                       fire(callback);
                   });
}

void Clown::throwCard(Side side, float flightTime)
{
    const bool fliesLeft = side.outward > 0;
    _dealLanes[fliesLeft]->clear(); // the card's own lane takes over
    SpriteAnimation& card = getPorker();
    // Shifts the card 10 towards the board: to the left of the right hand, and to the right of the
    // left one.
    card.object().position = side.hand.tf->position - pokerDeltaPos * side.outward;
    // More than looks: markCardLane reads the flight's direction from the sign of this scale.
    card.object().scale = fliesLeft ? rightScale : leftScale;
    card.play(ENDLESS);
    // Marked at once, so that the row does not lose its warning between the hand's marks and the
    // tween's first update.
    markCardLane(card);
    // Kept under its card so that dropCards can kill it in mid-flight. A card that is used again
    // replaces its old tween.
    pokerTween[&card] = tween::moveLocalX(card.object(), fliesLeft ? leftX : rightX, flightTime)
                            .ease(Ease::Linear)
                            .onUpdate([this, &card] { markCardLane(card); })
                            .onComplete([this, &card] {
                                card.stop();
                                card.object().hide();
                                _cardLanes[&card]->clear();
                            });
    audio().play(pokerAudio);
}

SpriteAnimation& Clown::getPorker()
{
    return porkers.takeFirst([this]() -> SpriteAnimation& {
        SpriteAnimation& card = addAnimation(*root, "bosses/clown/card", {0, 0}, ClownOrder::CARD);
        card.frameRate = CARD_FRAME_RATE;
        // Each card gets its own marks when it is made, so that cards in flight can clear and
        // redraw their rows apart, and the lookup in markCardLane finds an entry.
        _cardLanes[&card] = &addCellMarks(*root, CARD_MARK);
        return card;
    });
}

void Clown::markCardLane(const SpriteAnimation& card)
{
    CellMarks& lane = *_cardLanes.at(&card);
    lane.clear();
    const Vec2 at = card.object().position;
    const bool fliesLeft = card.object().scale.x < 0;
    const float ahead = fliesLeft ? -1.0f : 1.0f;
    const int row = int(std::lround(at.y / size));
    // A cell keeps its mark until the card is CARD_REACH past its middle, the same distance that
    // hits the hero. With cells 50 wide, a card at 100 flying right leaves column 2 and up marked,
    // and one flying left leaves columns 0 to 2.
    for (int column = 0; column <= board().curMapData->max.x; ++column)
        if ((float(column) * size - at.x) * ahead > -CARD_REACH)
            lane.mark({column, row}, laneScale(fliesLeft));
}

void Clown::porkerUpdate()
{
    // Stops at the first card that hits, so two cards on the hero count once in a frame.
    for (const SpriteAnimation& card : porkers)
        if (card.object().isActive() && hero().checkHitDis(card.object().worldPosition(), CARD_REACH))
            return;
}

void Clown::dropCards()
{
    // Must come before hideAll, as only active cards are visited. A killed tween does not reach
    // its onComplete, so the lanes are cleared by hand below.
    porkers.forEachActive([this](SpriteAnimation& card) {
        card.stop();
        pokerTween[&card].kill();
    });
    porkers.hideAll();
    for (const auto& [card, lane] : _cardLanes)
        lane->clear();
    clearDealLanes();
    _curUpdateHandler = {};
}

void Clown::clearDealLanes()
{
    // A hand that has not dealt yet has no marks.
    for (CellMarks* lane : _dealLanes)
        if (lane)
            lane->clear();
}
