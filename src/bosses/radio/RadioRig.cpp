/*
 * Describes the boss to the catalogue, with its template, entrance, attacks and a check for
 * set-ups, and builds what the fight shows. The frame lists are made in awake, while the props
 * wait for buildProps, which needs the screen edges worked out in Radio::init. The checks matter
 * to the attacks, which index the pattern tables and the tangle's path with the set-up's numbers
 * and don't test the upper bounds again.
 */
#include "board/MapData.h"
#include "bosses/BossCatalog.h"
#include "bosses/radio/Radio.h"
#include "bosses/radio/RadioLight.h"
#include "framework/Data.h"

namespace {

constexpr int FRAME_RATE = 8;
/// The land staves of the two sides meet in the middle of a screen of this width; they stretch with any other.
constexpr float STAVES_SPAN = 328;

Frames posesOf(std::string_view name, std::initializer_list<int> order)
{
    // An index may be repeated to hold a pose: {0, 0, 1, 1} at 8 frames a second shows each of two
    // poses for a quarter of a second.
    const Frames poses = frames(fmt::format("bosses/radio/{}", name));
    Frames::List list;
    for (const int index : order)
        list.push_back(poses[index]);
    return Frames(std::move(list));
}

Object& addLine(Object& parent, std::string_view name, Vec2 at, float screenWidth)
{
    Object& line = parent.addChild("line", at);
    // The sprite is a child of the line, so stretching it leaves the line's own scale alone. A
    // screen 410 wide gives a factor of 1.25.
    addSprite(line, name, {0, 0}, RadioOrder::LINES).object().scale.x = screenWidth / STAVES_SPAN;
    line.hide();
    return line;
}

Object& radioTemplate(Object& parent)
{
    return parent.addChild("Radio").add<Radio>().object();
}

void checkSides(const Data& entry, const BossAttackData& attack, int patterns)
{
    // NO_PATTERN is -1 and so passes the upper bound; the next check makes sure that not both
    // sides are left out.
    entry.require(attack.countI < patterns && attack.gapI < patterns, "names a pattern that does not exist");
    entry.require(attack.countI != radio::NO_PATTERN || attack.gapI != radio::NO_PATTERN, "must play from a side");
}

void checkAttack(const Data& entry, const BossAttackData& attack)
{
    entry["timeF"].asPositive();
    switch (attack.attackType) {
    case AttackType::Music: return checkSides(entry, attack, int(std::size(radio::musicMaps)));
    case AttackType::Rap:
        entry["doubleDelay"].asPositive();
        return checkSides(entry, attack, int(std::size(radio::rapMaps)));
    case AttackType::DontSetWhite:
        return entry.require(attack.countI < std::ssize(radio::whiteMaps), "names a pattern that does not exist");
    default:
        // The attack counts on a second-to-last tile to announce the finish, and on a second one
        // to release a held newcomer. A path of one tile would do neither.
        entry.require(attack.countI >= 2, "must have a path of two tiles or more");
        entry.require(attack.valInt <= attack.countI + 1, "has more signs than its path has tiles");
    }
}

void checkSetUp(const Data& data, const BossSetting& setUp, const MapData& level)
{
    // With a max.x of 7 the lane is 3, and cells 3 and 4 are the middle pair. An even max.x would
    // have a single middle column, and Radio::init derives its two white columns in the same way.
    const int lane = level.max.x / 2;
    data.require(level.max.y == radio::ROWS - 1, "needs a board of four rows");
    data.require(level.max.x % 2 == 1 && level.hasCell({lane, 0}) && level.hasCell({lane + 1, 0}),
                 "needs two cells in the middle of the board's lowest row");
    for (const auto& [entry, attack] : attackEntries(data, setUp))
        checkAttack(entry, attack);
}

} // namespace

BossKind radioKind()
{
    using enum AttackType;
    return {"radio", "Radio", radioTemplate, radioEntrance, {Music, Rap, DontSetWhite, Tangle}, checkSetUp};
}

void Radio::awake()
{
    sprAni = &addAnimation(object(), "bosses/radio/idle", {0, 0}, RadioOrder::BODY);
    sprAni->frameRate = FRAME_RATE;
    idle = posesOf("idle", {0, 0, 1, 1});
    choose = posesOf("choose", {0, 1, 0, 1, 2, 2});
    attack1 = posesOf("attack1", {0, 1, 2, 1});
    const Frames kicks = frames("bosses/radio/attack2");
    // This borrows idle[2], the second idle pose, so idle has to be filled first.
    attack2 = {kicks[0], kicks[0], idle[2], kicks[1], kicks[1], idle[2]};
    deadSpr = posesOf("dead", {0, 1, 0, 1, 0, 1, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3});
}

void Radio::buildProps()
{
    const float width = rightX - leftX;
    leftLine = &addLine(*root, "bosses/radio/stave", STAND, width);
    rightLine = &addLine(*root, "bosses/radio/stave", STAND, width);
    leftLandLine = &addLine(*root, "bosses/radio/land-stave", {leftX, 0}, width);
    rightLandLine = &addLine(*root, "bosses/radio/land-stave", {rightX, 0}, width);

    constexpr float HALF_CELL = Setting::gridSize / 2;
    // With a maxX of 7 the root lies 3.5 cells along, between columns 3 and 4, and half a cell
    // down. The pads' offsets of half a cell then bring them back on to those two columns in row
    // 0.
    whiteRoot = &root->addChild("whiteRoot", Vec2{maxX, -1} * HALF_CELL);
    whiteTrail = &addSprite(*whiteRoot, "bosses/radio/key-track", {0, 0}, RadioOrder::TRACK).object();
    green1 = &addSprite(*whiteRoot, "bosses/radio/lane-pad", {-HALF_CELL, HALF_CELL}, RadioOrder::TRACK);
    green2 = &addSprite(*whiteRoot, "bosses/radio/lane-pad", {HALF_CELL, HALF_CELL}, RadioOrder::TRACK);
    whiteRoot->hide();

    spotLight = &root->addChild("spotLight").add<RadioLight>();
    // Hidden until tangel() shows it, as it would otherwise darken the screen during the other
    // attacks.
    spotLight->object().hide();
}

void Radio::play(const Frames& sprs, int loop, Action onComplete)
{
    sprAni->play(sprs, loop, std::move(onComplete));
}
