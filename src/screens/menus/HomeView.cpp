/*
 * Shows the title screen and waits for the tap that leaves it. awake builds the picture, the
 * prompt, the control notes and a transparent cover; start fills in the words, starts the sound
 * and, after TAP_DELAY, registers with the TimerManager. From then on onUpdate watches for a touch
 * that ends, unregisters, fades the cover in and loads the next scene. The registration is the
 * gate: a tap before it has no effect, and dropping it makes the first tap the last one that
 * counts.
 */
#include "screens/menus/HomeView.h"

#include "engine/core/Input.h"
#include "engine/render/ParticleSystem.h"
#include "framework/AppLoaderModule.h"
#include "framework/ColorUtil.h"
#include "framework/Config.h"
#include "framework/DataManager.h"
#include "framework/UIParticleSystem.h"
#include "screens/menus/Ambience.h"
#include "screens/menus/MenuKit.h"
#include "services/AudioController.h"
#include "services/Publishing.h"
#include "services/UserDataController.h"
#include "services/WebPage.h"

namespace {

constexpr float MUSIC_DELAY = 0.8f;
// The slowest piece of scenery arrives after 0.25 + 0.7 = 0.95 seconds, so the picture has about
// settled when taps begin to count.
constexpr float TAP_DELAY = 1;
constexpr float CLOUD_EDGE = 130;

/// A holder that glides to its place from `offset` away.
Object& arriving(Object& parent, Vec2 offset, float delay)
{
    // The glide moves the holder and not what is put inside, which leaves the child's own position
    // free for a bob or a drift at the same time.
    Object& holder = parent.addChild("arriving", offset);
    tween::moveLocal(holder, {0, 0}, 0.7f).delay(delay).ease(Ease::OutBack);
    return holder;
}

void addScenery(Object& parent)
{
    ui::image(parent, "menu/backdrop");
    ambience::addTwinkles(parent, sprite("menu/spark"), {{-96, 20}, {96, 156}}, {3, 7}, 0)
        .object()
        .add<UIParticleSystem>();
    ambience::drift(ui::image(parent, "menu/cloud-far", {-52, 2}).object(), 2.5f, CLOUD_EDGE);
    ambience::bob(ui::image(arriving(parent, {0, -24}, 0), "menu/island", {0, -26}).object(), 1.5f, 4);

    Object& stars = arriving(parent, {70, 50}, 0.15f);
    Object& star = ui::image(stars, "menu/star", {47, 39}).object();
    ambience::sway(star, 9, 2.4f);
    ambience::bob(star, 3, 1.9f);
    ambience::pulse(ui::image(stars, "menu/star-small", {31, 11}).object(), 1.25f, 1.3f);
    ambience::pulse(ui::image(stars, "menu/star-small", {60, 18}).object(), 1.25f, 1.7f);

    ImageAnimation& hero = ui::animation(arriving(parent, {-130, -30}, 0.25f), "menu/hero", {1, -14});
    hero.playOnStart = true;
    ambience::bob(hero.object(), 4, 1.6f);
    ambience::drift(ui::image(parent, "menu/cloud-near", {-48, -70}).object(), 4.5f, CLOUD_EDGE);
}

constexpr float NOTE_ALPHA = 0.75f;
constexpr float NOTE_ICON = 7;
constexpr float NOTE_GAP = 2.5f;

/// One of the two ways to play, as a quiet footnote under the prompt: plain words and a faded icon, nothing to press.
Text& addControlNote(Object& parent, std::string_view icon, float y)
{
    Object& note = ui::anchor(parent.addChild("note", {0, y}), ui::Edge::Bottom);
    // The icon has to stay the note's first child, because centreNote finds it as child(0).
    ui::image(note, icon, {0, 0}, Vec2{NOTE_ICON}).color = withAlpha(WHITE, NOTE_ALPHA);
    return ui::label(note, "", {0, 0}, {120, 9}, ui::body(6.5f, withAlpha(ui::CREAM, NOTE_ALPHA)));
}

/// The intro's cards break these words over two lines; a footnote keeps them on one.
std::string onOneLine(std::string words)
{
    const int language = userData().language();
    // In these two languages a space takes the place of the break, or the words on either side
    // would run together. In the others the two lines are simply joined.
    const bool spaced = language == Config::Language_EN || language == Config::Language_KO;
    // The search goes on from the same spot, as the break there is gone. This also catches two in
    // a row: "a\n\nb" becomes "a\nb" and is searched again from index 1.
    for (std::size_t at = words.find('\n'); at != std::string::npos; at = words.find('\n', at))
        words.replace(at, 1, spaced ? " " : "");
    return words;
}

/// Its words known, the icon stands just before them, and the two are centred as one.
void centreNote(Text& words)
{
    // Needs the final text, since it measures the words as shown. For words 60 wide, their centre
    // goes to 4.75 and the icon's to -31.25: the icon spans -34.75 to -27.75, the words -25.25 to
    // 34.75, with the gap of 2.5 between them.
    const float width = words.shownRect().size().x;
    words.object().position.x = (NOTE_ICON + NOTE_GAP) / 2;
    words.object().parent()->child(0).position.x = -(width + NOTE_GAP) / 2;
}

} // namespace

void HomeView::awake()
{
    target = &ui::layer(object(), "target");
    addScenery(*target);
    Object& heading = arriving(*target, {0, 110}, 0.1f).addChild("heading", {0, 80});
    ambience::bob(heading, 2, 3.2f);
    title = &ui::image(heading, "menu/wordmark-en");
    // Stays hidden until start shows it.
    target->hide();

    tapToStart = &ui::label(object(), "", {0, -96}, {130, 16}, ui::title(11));
    ambience::pulse(tapToStart->object(), 1.08f, 1.2f);
    swipeText = &addControlNote(object(), "ui/icon-swipe", 17);
    arrowsText = &addControlNote(object(), "ui/icon-buttons", 8);
    privacy = &ui::anchor(ui::label(object(), "", {0, -8}, {80, 10}, ui::body(6.5f, ui::CREAM)), ui::Edge::Top);
    privacy->raycastTarget = true;
    ui::makeButton(privacy->object(), "HomeView.onclickPrivacy", [this] { onclickPrivacy(); });

    // The cover belongs to the scene and not to this object. It is a tenth larger than the screen,
    // so no edge shows, and has no alpha until a tap fades it in.
    fading = &addSprite(scene(), "ui/white", {0, 0}, 0, SortingLayer::Overlay);
    fading->size = Vec2{setting()._screenWidth, setting()._screenHeight} * 1.1f;
    fading->color = withAlpha(ui::NIGHT, 0);
    effectAudio = clip("audio/ui/unlock");
}

void HomeView::start()
{
    audio().play(effectAudio);
    after(MUSIC_DELAY, [] { audio().playBg(global().prefabSetting->bgMusic, 0, true); });
    target->show();
    menu::fadeIn(object(), 0.3f);
    // The prompt appears in the same moment as taps begin to count, so it never invites a tap that
    // would be ignored.
    after(TAP_DELAY, [this] {
        common::TimerManager::instance().addEventListeners(this);
        tapToStart->object().show();
    });
    swipeText->setText(onOneLine(getDoc("text19")));
    arrowsText->setText(onOneLine(getDoc("text20")));
    // This must follow the setText calls, because the position depends on the width of the words.
    centreNote(*swipeText);
    centreNote(*arrowsText);
    tapToStart->setText(getDoc("text40"));
    privacy->setText(getDoc("text70"));
    menu::showWordmark(*title);
    tapToStart->object().hide();
    privacy->object().hide();
}

void HomeView::onUpdate()
{
    const std::optional<Touch>& touch = input().touch();
    if (!touch || touch->phase != Touch::Phase::Ended)
        return;
    // Unregistering comes first, so that another tap during the fade can't start a second fade and
    // load.
    common::TimerManager::instance().removeEventListeners(this);
    audio().play(global().prefabSetting->buttonAudio);
    tapToStart->object().hide();
    privacy->object().hide();
    // The scene changes once the cover is opaque, which hides the switch.
    ColorUtil::doFade(*fading, 1, menu::FADE_TIME).onComplete([this] { loadScene(); });
}

void HomeView::loadScene()
{
    // A stored value of zero leads to "cg", any other to "secondScene".
    AppLoaderModule::instance().loadScene(prefs().getInt(UserDataController::CACHE_HAS_CG) ? "secondScene" : "cg");
}

void HomeView::onclickPrivacy()
{
    // Chinese has a page of its own; the other languages share one.
    const bool isChinese = userData().language() == Config::Language_CN;
    openWebPage(isChinese ? publishing::PRIVACY_PAGE_CN : publishing::PRIVACY_PAGE);
}
