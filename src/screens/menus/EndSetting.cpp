#include "screens/menus/EndSetting.h"

#include "board/GameController.h"
#include "framework/AppLoaderModule.h"
#include "framework/DataManager.h"
#include "screens/dialogs/DoubleRewardView.h"
#include "screens/menus/Ambience.h"
#include "screens/menus/MenuKit.h"
#include "services/ShareManager.h"
#include "services/UserDataController.h"

namespace {

constexpr float PAY_DELAY = 7;
constexpr float OFF_STAGE = 110;
constexpr Vec2 SPACING{200, 0};
constexpr float PATH_Y = 20;
constexpr Vec2 CARD_SIZE{134, 50};
constexpr float LINE_TOP = 16;
constexpr float LINE_GAP = 7.3f;

/// A line of the card: a mark on the left, then what was made and by whom.
Text& creditLine(Object& card, std::string_view mark, int index)
{
    Object& line = card.addChild("line", {0, LINE_TOP - LINE_GAP * float(index)});
    ui::image(line, mark, {-56, 0}, {8, 8});
    return ui::label(line, "", {6, 0}, {112, 8}, ui::body(6.5f, ui::INK).aligned(Align::Left));
}

} // namespace

/// Most games never get this far, so it is built only when it is shown.
void EndSetting::build()
{
    ui::blocker(object());
    Object& ground = ui::anchor(object().addChild("ground"), ui::Edge::Bottom);
    ui::image(ground, "ending/path");
    role1 = &ground.addChild("role1", {-80, PATH_Y});
    role2 = &ground.addChild("role2", role1->position - SPACING);

    Object& star = ui::image(*role1, "intro/star-glad", {0, 7}, {32, 32}).object();
    tween::moveLocalY(star, 15, 0.25f).ease(Ease::OutQuad).loops(ENDLESS, Loop::Yoyo);
    ImageAnimation& moth = ui::animation(*role2, "roles/luma/portrait");
    moth.play(ENDLESS);
    moth.object().scale = Vec2{0.55f};
    ambience::bob(moth.object(), 4, 0.9f);

    ui::anchor(*ui::ribbon(object(), getDoc("creditsTitle"), {0, -15}, 132).object().parent(), ui::Edge::Top);
    Object& card = ui::image(object(), "ending/card", {0, -25}, CARD_SIZE).object();
    artist = &creditLine(card, "ending/icon-art", 0);
    programmer = &creditLine(card, "ending/icon-code", 1);
    creditLine(card, "ending/icon-fonts", 2).setText(getDoc("creditsFonts"));
    creditLine(card, "ending/icon-instruments", 3).setText(getDoc("creditsInstruments"));
    thank = &ui::label(card, "", {0, -15.5f}, {120, 11}, ui::title(9.5f, ui::GOLD));
    ambience::pulse(thank->object(), 1.05f, 1.6f);
    menu::popIn(card);

    closeBtn = &ui::iconButton(object(), "home", {55, -72}, ui::Hue::Green, "EndSetting.onClickClose", [this] {
                    onClickClose();
                }).object();
    ambience::pulse(*closeBtn, 1.15f, 1.2f);
    rewardView = &addDoubleRewardView(object());
}

void EndSetting::start()
{
    build();
    common::TimerManager::instance().addEventListeners(this);
    closeBtn->hide();
    game().delayCall(PAY_DELAY, [this] { coin(); });
    artist->setText(getDoc("text8"));
    programmer->setText(getDoc("text9"));
    thank->setText(getDoc("text36"));
    menu::fadeIn(object(), menu::FADE_TIME);
}

void EndSetting::onUpdate()
{
    role1->position += speed * deltaTime();
    role2->position += speed * deltaTime();
    if (role1->position.x > OFF_STAGE)
        role1->position = role2->position - SPACING;
    if (role2->position.x > OFF_STAGE)
        role2->position = role1->position - SPACING;
}

void EndSetting::coin()
{
    userData().onGetCoin(setting().passCoin);
    rewardView->init(setting().passCoin);
    closeBtn->show();
    ShareManager::instance().share();
}

void EndSetting::onClickClose()
{
    AppLoaderModule::instance().loadScene("secondScene");
}
