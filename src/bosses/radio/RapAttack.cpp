// Bars slide along the rows from one edge of the screen to the other. Long ones are fast, and announced a step ahead.
//
// timeF: a bar's speed. doubleDelay: a long bar's. gapTimeF: between two steps. countI, gapI: the patterns from the
// right and from the left.

#include "bosses/radio/Radio.h"
#include "hero/Prince.h"
#include "services/AudioController.h"

namespace {

constexpr float BAR_REACH = 20;
constexpr float WARNING_INSET = 15;
constexpr int WARNING_FLASHES = 8;
constexpr float FLASH_TIME = 0.1f;
constexpr Color MAGENTA{1, 0, 1, 1};

} // namespace

void Radio::rap()
{
    play(attack1, ENDLESS);
    // Each side has its own handle, because the round may not end while either pattern still runs.
    // The same map index on both sides gives mirrored bars.
    if (_curAttackData->countI != radio::NO_PATTERN)
        _curRoutine = runStep(rapAttack(radio::rapMaps[_curAttackData->countI], rightX, leftX));
    if (_curAttackData->gapI != radio::NO_PATTERN)
        _curRoutine2 = runStep(rapAttack(radio::rapMaps[_curAttackData->gapI], leftX, rightX));
    // Set once the patterns are started; with no bar and no running pattern, rapUpdate would end
    // the round at once.
    updateHandler = &Radio::rapUpdate;
}

Routine Radio::rapAttack(radio::RowPattern rightMap, float startX, float endX)
{
    for (int step = 0; step < radio::stepCount(rightMap); ++step) {
        // The first step goes out without a wait, and so without a warning. No pattern in the
        // table opens with a long bar; a new one that did would send it unannounced.
        if (step > 0) {
            // Warnings for this step are shown before the gap, so gapTimeF is the time the player
            // has to react.
            for (int row = 0; row < radio::ROWS; ++row)
                if (radio::pieceAt(rightMap, row, step) == radio::LONG_BAR)
                    warnOfLongBar(row, startX);
            co_await seconds(_curAttackData->gapTimeF);
        }
        for (int row = 0; row < radio::ROWS; ++row)
            if (const char piece = radio::pieceAt(rightMap, row, step); piece != radio::REST)
                sendBar(piece == radio::LONG_BAR, row, startX, endX);
    }
}

void Radio::sendBar(bool isLong, int row, float startX, float endX)
{
    RapData& bar = getRap(isLong);
    if (isLong)
        audio().play("radio/rap-quick");
    // The sign follows the side of the start, which keeps the bar's reach off the screen at both
    // ends. From 160 to -160 with a width of 20, it runs from 180 to -180.
    const float outside = std::copysign(bar.width, startX - endX);
    bar.object().position = {startX + outside, cellPosition({0, row}).y};
    // Being speed based, the tween takes the set-up's number as a speed, so a wider screen means a
    // longer trip and not a faster bar.
    tween::moveLocalX(bar.object(), endX - outside, isLong ? _curAttackData->doubleDelay : _curAttackData->timeF)
        .speedBased()
        .ease(Ease::Linear)
        .onComplete([&bar] { bar.object().hide(); });
}

RapData& Radio::getRap(bool isSpecial)
{
    RapData& bar = rapDatas.takeFirst([this]() -> auto& { return root->addChild("bar").add<RapData>(); });
    const Frames looks = frames(isSpecial ? "bosses/radio/rap-long" : "bosses/radio/rap");
    // Look, order and width are set at every take, since a pooled bar may have been of the other
    // kind before.
    bar.sprite = looks[fxRng().index(looks)];
    // The flag adds 1 to the order, which draws long bars over ordinary ones.
    bar.sortingOrder = RadioOrder::THREAT + isSpecial;
    bar.width = isSpecial ? bar.sprite->size().x / 2 : BAR_REACH;
    return bar;
}

void Radio::warnOfLongBar(int row, float startX)
{
    SpriteRenderer& warning = rapWarnings.takeFirst([this]() -> auto& {
        return addSprite(*root, "bosses/radio/rap-warning", {0, 0}, 0, SortingLayer::Effect);
    });
    // The inset pulls the sign on to the screen from either edge: 160 becomes 145, and -160
    // becomes -145.
    warning.object().position = {startX - std::copysign(WARNING_INSET, startX), cellPosition({0, row}).y};
    warning.object().scale = {std::copysign(1.0f, startX), 1}; // the arrow points the way the bar will go
    warning.startRoutine(changeColor(&warning));
    audio().play("radio/rap-warning");
}

Routine Radio::changeColor(SpriteRenderer* t)
{
    // Eight flashes of 0.1 seconds keep the sign up for 0.8 seconds, whatever the gap between
    // steps is.
    for (int flash = 0; flash < WARNING_FLASHES; ++flash) {
        t->color = flash % 2 == 0 ? RADIO_YELLOW : MAGENTA;
        co_await seconds(FLASH_TIME);
    }
    t->object().hide();
}

void Radio::rapUpdate()
{
    rapDatas.forEachActive([](RapData& bar) { hero().checkHitDisXSameY(bar.object().worldPosition(), bar.width); });
    // Both conditions are needed. The board can be empty between two steps, and bars are still
    // crossing after the last step has been sent.
    if (rapDatas.activeCount() > 0 || isPlayingPattern())
        return;
    // The handlers go first, so that ending the round can't wipe out what a following attack
    // installs.
    dropHandlers();
    onRoundEnd();
}

void Radio::clearRapData()
{
    for (RapData& bar : rapDatas)
        putAway(bar.object());
    rapWarnings.hideAll();
}
