/*
 * Plays the opening scene, then asks for swipes or buttons, stores the answer and starts the game.
 * The scene's own end and the skip button both lead to end(), which swaps the scene for the
 * choice; either card then leads through choose() to a fade and loadScene(). The full-screen cover
 * doubles as a lock: while it is active, choices are ignored.
 */
#include "screens/menus/CGView.h"

#include "board/GameController.h"
#include "framework/ColorUtil.h"
#include "framework/DataManager.h"
#include "screens/menus/Ambience.h"
#include "screens/menus/IntroScene.h"
#include "screens/menus/MenuKit.h"
#include "services/AudioController.h"
#include "services/UserDataController.h"

namespace {

constexpr float MUSIC_VOLUME = 0.8f;

struct ModeCard {
    Image* mark;
    Text* caption;
};

ModeCard addModeCard(Object& parent, std::string_view picture, float x, std::string name, Action action)
{
    constexpr Vec2 SIZE{58, 62};
    const Vec2 at{x, -22};
    // Stands out from the button by 3 at the sides and top and by 6 at the foot, being 9 taller
    // and lowered by 1.5. It stays transparent until its card is chosen.
    Image& mark = ui::image(parent, "ui/rounded", at - Vec2{0, 1.5f}, SIZE + Vec2{6, 9});
    mark.color = withAlpha(ui::GOLD, 0);
    Object& face =
        ui::textButton(parent, "", at, SIZE, ui::Hue::Lilac, std::move(name), std::move(action)).face->object();
    ambience::bob(ui::image(face, picture, {0, 10}).object(), 2, 1.4f);
    // Room for two lines: each way says which keys it takes.
    return {&mark, &ui::label(face, "", {0, -17}, {52, 20}, ui::heading(8.5f))};
}

} // namespace

void CGView::awake()
{
    // Hangs from the scene, not from this object, so end() hides it separately.
    drama = &scene().addChild("drama");
    drama->add<IntroScene>().onEnd = [this] { end(); };
    skipBtn = &ui::anchor(ui::textButton(object(), getDoc("introSkip"), {-26, 15}, {40, 16}, ui::Hue::Lilac,
                                         "CGView.end", [this] { end(); })
                              .object(),
                          ui::Edge::BottomRight);
    buildOperationView();
    fading = &ui::cover(object(), ui::NIGHT);
}

void CGView::buildOperationView()
{
    Object& view = *(operationView = &ui::layer(object(), "operationView"));
    menu::addNightSky(view);
    Object& heading = view.addChild("heading", {0, 74});
    ambience::bob(heading, 2, 3.2f);
    title = &ui::image(heading, "menu/wordmark-en");
    tip = &ui::label(view, "", {0, 28}, {132, 16}, ui::title(10));

    const ModeCard swipe = addModeCard(view, "ui/mode-swipe", -33, "CGView.onClickMove", [this] { onClickMove(); });
    const ModeCard buttons =
        addModeCard(view, "ui/mode-buttons", 33, "CGView.onClickKeyBoard", [this] { onClickKeyBoard(); });
    move = swipe.mark;
    swipeSetting = swipe.caption;
    keyboard = buttons.mark;
    buttonSetting = buttons.caption;
    ui::label(view, getDoc("controlsHint"), {0, -70}, {130, 12}, ui::body(7, ui::CREAM));
    view.hide();
}

void CGView::start()
{
    audio().playBg(clip("music/intro"));
    audio().setBgVolume(MUSIC_VOLUME, 0.5f);
    skipBtn->show();
    // Set as the intro starts, not in end(), so leaving midway counts too.
    prefs().setInt(UserDataController::CACHE_HAS_CG, 1);
    // choose() does nothing while the cover is active, so it must be hidden before the cards can
    // work.
    fading->object().hide();
    tip->setText(getDoc("text37"));
    swipeSetting->setText(getDoc("text19"));
    buttonSetting->setText(getDoc("text20"));
    menu::showWordmark(*title);
}

void CGView::end()
{
    operationView->show();
    menu::fadeIn(*operationView, 0.4f);
    skipBtn->hide();
    drama->hide();
    tween::killAll(*drama, true); // or a skipped scene would still be heard
    audio().setBgVolume(1, 0);
}

void CGView::onClickKeyBoard()
{
    choose(UserDataController::OPERATION_BUTTONS, *keyboard);
}

void CGView::onClickMove()
{
    choose(UserDataController::OPERATION_SWIPE, *move);
}

void CGView::choose(int operation, Image& mark)
{
    // A second click during the fade would store another mode and start the game twice.
    if (fading->object().isActive())
        return;
    fading->object().show();
    // The fade has to begin from clear, whatever alpha the cover had.
    ColorUtil::toAlpha(*fading, 0);
    userData().setOperation(operation);
    ColorUtil::doFade(*fading, 1, menu::FADE_TIME).onComplete([this] { loadScene(); });
    ColorUtil::toAlpha(mark, 1);
    userData().setFirst(false);
}

void CGView::loadScene()
{
    // Static, so it would keep an earlier game's index; it has to be set before the game starts.
    GameController::_curMapIdx = 0;
    menu::startGame();
}
