/*
 * Builds the console's parts in two stages. awake() makes the figure, the wreck and the dance's
 * screen, which move with the boss, and buildFloor(), called from init(), adds what lies under
 * `root`. The second stage relies on the first, since the sparkles hang on the tips. The parts of
 * an attack are built once and start hidden or transparent, so the attacks need only show and hide
 * them.
 */
#include "bosses/CellMarks.h"
#include "bosses/Figures.h"
#include "bosses/console/Console.h"
#include "bosses/console/GameBoy.h"
#include "bosses/console/GameBoyAnimation.h"
#include "bosses/console/GameBoyBees.h"
#include "bosses/console/RobotDead.h"
#include "engine/motion/Animator.h"
#include "engine/render/ParticleSystem.h"

namespace {

/// Up, left, down, right. A tip takes its arrow's colour, so that the two can be matched at a glance.
constexpr std::array ARROW_COLORS{rgb(0x5fe0d8), rgb(0xff9de0), rgb(0xffd23f), rgb(0x8fb4ff)};
constexpr float TIP_SPACING = 44;
constexpr float TIP_Y = 12;

// Both pictures share one object and one animator, so a new state takes the place of the last. The
// wrong mark rocks by 18, -14 and 8 and is upright again at 0.34, while its fade runs from 0.3 to
// 0.5.
Animator& addStepEffect(Object& parent)
{
    constexpr float RIGHT_TIME = 0.3f, WRONG_TIME = 0.5f;
    Object& effect = parent.addChild("stepOnEffect");
    SpriteRenderer& right = addSprite(effect, "bosses/console/step-right", {0, 0}, 0, SortingLayer::Effect);
    SpriteRenderer& wrong = addSprite(effect, "bosses/console/step-wrong", {0, 0}, 0, SortingLayer::Effect);
    // Nothing shows until a state plays. Both states end at alpha 0, so neither picture has to be
    // hidden afterwards.
    right.color.a = wrong.color.a = 0;

    auto& animator = effect.add<Animator>();
    animator.state("Idle", 0);
    animator.state("Right", RIGHT_TIME)
        .scale(right.object(), {{0, Vec2{1}}, {RIGHT_TIME, Vec2{1.4f}, Ease::OutQuad}})
        .alpha(right, {{0, 1}, {RIGHT_TIME, 0, Ease::InQuad}});
    animator.state("Wrong", WRONG_TIME)
        .rotation(wrong.object(), {{0, 0}, {0.06f, 18}, {0.16f, -14}, {0.26f, 8}, {0.34f, 0}})
        .alpha(wrong, {{0.3f, 1}, {WRONG_TIME, 0}});
    return animator;
}

} // namespace

void GameBoy::awake()
{
    gameboyAni = &object().addChild("figure", CONSOLE_FIGURE).add<GameBoyAnimation>();
    deadAni = &object().addChild("wreck", CONSOLE_FIGURE).add<RobotDead>();
    buildTips();
}

void GameBoy::buildTips()
{
    using namespace ConsoleOrder;
    tipRoot = &object().addChild("tipRoot", CONSOLE_FIGURE);
    screen = &addSprite(*tipRoot, "bosses/console/screen", {0, 0}, SCREEN);
    // Scaled like the figure in transform(), and hung at the same CONSOLE_FIGURE, so that the
    // screen fits over the wide frames.
    screen->object().scale = Vec2{GameBoyAnimation::WIDE_SCALE};
    addSprite(*tipRoot, "bosses/console/tip-slots", {0, TIP_Y}, PICTURE);
    _tipCursor = &addSprite(*tipRoot, "bosses/console/tip-cursor", {0, 0}, PICTURE + 1).object();
    for (std::size_t i = 0; i < STEPS; ++i) {
        // Centres the row on x = 0: four tips lie at -66, -22, 22 and 66.
        const Vec2 at{(float(i) - float(STEPS - 1) / 2) * TIP_SPACING, TIP_Y};
        arrowTip[i] = &addAnimation(*tipRoot, "bosses/console/tip-empty", at, PICTURE + 2);
    }

    Object& holder = tipRoot->addChild("time bar", {0, -18});
    // The stretch sits on the holder, so that the bar inside keeps a scale of its own.
    holder.scale = {2, 1};
    addSprite(holder, "bosses/console/bar-back", {0, 0}, PICTURE);
    bar = &addSprite(holder, "bosses/console/bar", {0, 0}, PICTURE + 1);
    // GameBoy::dead takes an active tipRoot to mean that the console is dancing, so it must stay
    // hidden at other times.
    tipRoot->hide();
}

/// The parts that need `root`, because they lie on the board.
void GameBoy::buildFloor()
{
    using namespace ConsoleOrder;
    bee = &object().addChild("bee wave", CONSOLE_FIGURE).add<GameBoyBees>(*root);

    // One layer above the blocks, so that it shines over the one being drawn. It plays on while
    // hidden, and russionAttack only moves, shows and hides it.
    russionShiny = &addAnimation(*root, "bosses/console/shiny", {0, 0}, THROWN + 1);
    russionShiny->object().scale = Vec2{Russion::SCALE};
    russionShiny->frameRate = 20;
    russionShiny->play(ENDLESS);
    russionShiny->object().hide();

    arrowRoot = &root->addChild("arrowRoot");
    for (std::size_t i = 0; i < STEPS; ++i) {
        arrows[i] = &addFloorMark(*arrowRoot, "bosses/console/arrow");
        // Rotation and colour share the arrow's index, so the two tables must keep the same order.
        arrows[i]->object().rotation = Config::Rotation[i];
        arrows[i]->color = ARROW_COLORS[i];
        // Here i is a step, not an arrow: the burst sits on the tip of that step, which may stand
        // for any arrow, so it carries all four colours.
        arrowSparcle[i] = &addPixelBurst(arrowTip[i]->object(), 12, {ARROW_COLORS.begin(), ARROW_COLORS.end()});
    }
    stepOnEffect = &addStepEffect(*arrowRoot);
    arrowRoot->hide();

    MISS = &addAnimation(*root, "bosses/console/miss", {0, 0}, THROWN + 1);
    // One pass shows pictures 0, 1 and 2 and ends on 0 again, four frames in about 0.27 seconds.
    MISS->init(inOrder(MISS->_spriteList, {0, 1, 2, 0}));
    MISS->frameRate = 15;
    _missImpact = &addSprite(MISS->object(), "bosses/console/miss-impact", {0, 0}, THROWN).object();
    MISS->object().hide();
    // Hangs on `root` and not on MISS, so hiding MISS does not cut the burst off.
    missSparcle = &addPixelBurst(*root, 30, {rgb(0xf2545b), rgb(0xff8c42), WHITE}, {190, 30});
}
