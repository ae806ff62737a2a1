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
constexpr Vec2 CARD_AT{0, -24.25f};
constexpr Vec2 CARD_SIZE{134, 53.5f};
// The card's seam of dots runs this far inside its edges, to the inner side of the dots; it stands higher above the
// foot, where the card has its lip. Every line keeps a margin inside it.
constexpr float SEAM_SIDE = 4.75f;
constexpr float SEAM_FOOT = 7.75f;
constexpr float SEAM_MARGIN = 1.25f;
constexpr float INSIDE_TOP = CARD_SIZE.y / 2 - SEAM_SIDE - SEAM_MARGIN;
constexpr float INSIDE_FOOT = -CARD_SIZE.y / 2 + SEAM_FOOT + SEAM_MARGIN;
constexpr float INSIDE_HALF_WIDTH = CARD_SIZE.x / 2 - SEAM_SIDE - SEAM_MARGIN;

constexpr float LINE_SIZE = 6.5f;
constexpr float LINE_GAP = 7.1f;
constexpr float MARK_SIZE = 8;
constexpr float MARK_X = -56;
constexpr float LINE_LEFT = MARK_X + MARK_SIZE / 2 + 2;
constexpr float THANKS_SIZE = 8.5f;
constexpr float THANKS_PULSE = 1.05f; // it grows by this much, and stays inside the seam

/// A line of the card: a mark on the left, then what was made and by whom.
Text& creditLine(Object& card, std::string_view mark, int index)
{
    Object& line = card.addChild("line", {0, INSIDE_TOP - LINE_SIZE / 2 - LINE_GAP * float(index)});
    ui::image(line, mark, {MARK_X, 0}, Vec2{MARK_SIZE});
    const float width = INSIDE_HALF_WIDTH - LINE_LEFT;
    return ui::label(line, "", {LINE_LEFT + width / 2, 0}, {width, MARK_SIZE},
                     ui::body(LINE_SIZE, ui::INK).aligned(Align::Left));
}

/// The thanks, at the foot of the card.
Text& thanksLine(Object& card)
{
    const float half = THANKS_SIZE * THANKS_PULSE / 2;
    Text& thanks = ui::label(card, "", {0, INSIDE_FOOT + half}, {2 * INSIDE_HALF_WIDTH / THANKS_PULSE, 2 * half},
                             ui::title(THANKS_SIZE, ui::GOLD));
    ambience::pulse(thanks.object(), THANKS_PULSE, 1.6f);
    return thanks;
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
    Object& card = ui::image(object(), "ending/card", CARD_AT, CARD_SIZE).object();
    artist = &creditLine(card, "ending/icon-art", 0);
    programmer = &creditLine(card, "ending/icon-code", 1);
    creditLine(card, "ending/icon-fonts", 2).setText(getDoc("creditsFonts"));
    creditLine(card, "ending/icon-instruments", 3).setText(getDoc("creditsInstruments"));
    thank = &thanksLine(card);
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
