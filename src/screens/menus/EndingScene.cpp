/*
 * Builds the ending and plays it as one timed routine. buildEnding puts a PassObj, a Drama and the
 * scene component on one new root; awake lays out the night with the stars, lights and glints
 * hidden, shrunk or transparent. perform then brings them in: the sack bursts open, the stars fly
 * home, the sky lights up and the chapters' portraits pop up on clouds. The steps work on pointers
 * that awake stores, so it must run before them. The routine finishes by calling endDrama on the
 * Drama that shares its object.
 */
#include "screens/menus/EndingScene.h"

#include "board/PassObj.h"
#include "bosses/ChaperSetting.h"
#include "bosses/Drama.h"
#include "effects/ToHSL.h"
#include "engine/render/ParticleSystem.h"
#include "framework/ColorUtil.h"
#include "screens/menus/Ambience.h"
#include "screens/menus/Lookout.h"
#include "services/AudioController.h"

namespace {

constexpr Vec2 SACK_AT = Lookout::HERO_AT + Vec2{54, -2};
constexpr Vec2 SACK_MOUTH = SACK_AT + Vec2{0, 49};
constexpr float HERO_SCALE = 4;
// At scale 4 the figure is about 56 high, so raising its centre by 7 * 4 = 28 puts its feet on
// HERO_AT.
constexpr float HERO_CENTRE = 7 * HERO_SCALE; ///< The role's icon is centred, and about 14 high.
constexpr Color STARLESS = rgb(0x8f88b4);

// The distance between the centres of the first and the last guest, so they stand from -118 to
// 118.
constexpr float GUESTS_WIDTH = 236;

class EndingScene : public Component {
public:
    SpriteRenderer* hero = nullptr;

    void awake() override;
    void start() override { startRoutine(perform()); }

private:
    Routine perform();
    void hop(float height);
    void openSack();
    void sendHome(std::size_t star);
    void lightTheSky();
    void welcome(const Sprite* portrait, Vec2 at);

    // Empty until awake, because a Lookout is built from the component's object; the later steps
    // dereference it without a check.
    std::optional<Lookout> _stage;
    SpriteRenderer* _sack = nullptr;
    SpriteRenderer* _light = nullptr;
    SpriteRenderer* _aurora = nullptr;
    ParticleSystem* _fountain = nullptr;
};

/// The ending covers whatever is left of the level.
void raiseAboveTheLevel(Object& root)
{
    // This reaches just what hangs under the root at the time of the call. Whatever is added later
    // needs a call of its own, as welcome makes for each guest.
    for (SpriteRenderer* each : root.getAll<SpriteRenderer>())
        each->sortingLayer = SortingLayer::CutScene;
    for (ParticleSystem* each : root.getAll<ParticleSystem>(true))
        each->settings.sortingLayer = SortingLayer::CutScene;
}

void EndingScene::awake()
{
    _stage.emplace(object());
    _stage->sky->color = STARLESS;
    _stage->crownLines->color.a = 0;
    _stage->glints->settings.playOnShow = false;
    _stage->glints->object().hide();
    // The stars are shrunk but stay at their places in the crown, because sendHome reads those
    // places as the ends of their flights.
    for (Object* star : _stage->stars)
        star->scale = Vec2{0};

    _aurora = &addSprite(object(), "ending/aurora", {0, 170}, Lookout::GLINTS);
    _light = &addSprite(object(), "ending/light", SACK_MOUTH, Lookout::CAST);
    _aurora->color.a = _light->color.a = 0;
    auto& shimmer = _aurora->object().add<ToHSL>();
    shimmer.maxVal = -40; // the other way, its pink turns muddy
    shimmer.duration = 3;
    _sack = &addSprite(object(), "ending/sack", SACK_AT, Lookout::PROPS);
    hero = &addSprite(object(), "roles/pip/icon", Lookout::HERO_AT + Vec2{0, HERO_CENTRE}, Lookout::CAST);
    hero->object().scale = Vec2{HERO_SCALE};
    _fountain = &addParticles(object(),
                              {.sprites = {sprite("intro/star-glad"), sprite("intro/spark"), sprite("intro/spark")},
                               .burst = 12,
                               .rate = 24,
                               .duration = 2.8f,
                               .lifetime = {1.4f, 2},
                               .speed = {170, 260},
                               .direction = {72, 118},
                               .size = {10, 26},
                               .endSize = 0.3f,
                               .spin = {-180, 180},
                               .sortingOrder = Lookout::CAST},
                              SACK_MOUTH);
    // This comes last so that it also covers the sprites and the fountain added above.
    raiseAboveTheLevel(object());
}

Routine EndingScene::perform()
{
    co_await seconds(0.9f);
    tween::shake(_sack->object(), 0.9f, 2.5f, 18, 40);
    // The hop lasts 4 * 0.22 = 0.88 seconds, so it is over within the next wait.
    hop(14);
    co_await seconds(1);

    openSack();
    for (std::size_t star = 0; star < Lookout::CROWN.size(); ++star) {
        sendHome(star);
        co_await seconds(0.35f);
    }
    // With the 0.35 of the loop's last turn this makes 1.15 seconds, enough for the last star to
    // end its flight of one second before the sky lights up.
    co_await seconds(0.8f);

    lightTheSky();
    co_await seconds(1.2f);
    const std::vector<ChaperData>& chapters = global().chaper->roleList;
    for (std::size_t i = 0; i < chapters.size(); ++i) {
        // Spreads the guests evenly from -0.5 to 0.5: of five, the second gets 1 / 4 - 0.5 = -0.25
        // and stands at x = -59. The max keeps a single chapter from dividing by zero; it then
        // stands at the left end.
        const float across = float(i) / float(std::max<std::size_t>(chapters.size() - 1, 1)) - 0.5f;
        welcome(chapters[i].portrait, {across * GUESTS_WIDTH, i % 2 ? 16 : 40});
        co_await seconds(0.3f);
    }
    co_await seconds(2.4f);
    object().get<Drama>()->endDrama();
}

void EndingScene::hop(float height)
{
    Object& figure = hero->object();
    // An even number of yoyo loops ends where it began, so the figure is back on the ground
    // afterwards. lightTheSky counts on that when it takes the current height as its base.
    tween::moveLocalY(figure, figure.position.y + height, 0.22f).ease(Ease::OutQuad).loops(4, Loop::Yoyo);
}

void EndingScene::openSack()
{
    audio().play("ui/unlock");
    _sack->sprite = sprite("ending/sack-open");
    // The squash is set at once and then springs back to full size, which makes the sack seem to
    // burst open.
    _sack->object().scale = {1.25f, 0.75f};
    tween::scale(_sack->object(), Vec2{1}, 0.6f).ease(Ease::OutElastic);
    _fountain->play();
    ColorUtil::doFade(*_light, 1, 0.3f);
    ColorUtil::doFade(*_stage->sky, WHITE, 3);
    _stage->moon->sprite = sprite("intro/moon-aghast");
}

void EndingScene::sendHome(std::size_t star)
{
    Object& traveller = *_stage->stars[star];
    // Reads the star's place in the crown and moves the star to the sack in one go. A second call
    // for the same star could find the wrong home.
    const Vec2 home = std::exchange(traveller.position, SACK_MOUTH);
    _stage->starFaces[star]->sprite = sprite("intro/star-glad");
    tween::scale(traveller, Vec2{1.15f}, 0.5f).ease(Ease::OutBack);
    tween::rotate(traveller, 720, 1).ease(Ease::OutQuad);
    tween::moveLocalX(traveller, home.x, 1);
    // The sound waits for the landing, long after this call has returned, so the lambda must hold
    // the star's number by value.
    tween::moveLocalY(traveller, home.y, 1).ease(Ease::OutQuad).onComplete([star] {
        audio().play("pickups/star-" + std::to_string(star));
    });
}

void EndingScene::lightTheSky()
{
    // awake hid the glints and turned off playOnShow, so they need both the show and the explicit
    // play.
    _stage->glints->object().show();
    _stage->glints->play();
    _stage->moon->sprite = sprite("intro/moon-glad");
    ColorUtil::doFade(*_light, 0, 0.8f);
    ColorUtil::doFade(*_stage->crownLines, 1, 0.8f);
    ColorUtil::doFade(*_aurora, 1, 2);
    Object& figure = hero->object();
    // The height is read now and hopped from without end, so an earlier hop still in the air would
    // leave the figure floating. The sway's 1.24 is four times 0.31, which keeps the two in step.
    tween::moveLocalY(figure, figure.position.y + 20, 0.31f).ease(Ease::OutQuad).loops(ENDLESS, Loop::Yoyo);
    ambience::sway(figure, 7, 1.24f);
}

/// The beaten bosses find that the stars look better in the sky, after all.
void EndingScene::welcome(const Sprite* portrait, Vec2 at)
{
    audio().play("clown/pop");
    // The seat carries the cloud and the head, so one scale and one bob move both, while the sway
    // turns the head alone.
    Object& seat = object().addChild("guest", at);
    Object& head = seat.addChild("head", {0, 21});
    head.add<SpriteRenderer>(portrait, Lookout::CLOUDS);
    head.scale = Vec2{1.8f};
    addSprite(seat, "ending/cloud", {0, 0}, Lookout::CLOUDS).object().scale = Vec2{0.85f};
    raiseAboveTheLevel(seat);
    seat.scale = Vec2{0};
    tween::scale(seat, Vec2{1}, 0.4f).ease(Ease::OutBack);
    ambience::bob(seat, 5, 2.5f);
    ambience::sway(head, 8, 1.25f);
}

} // namespace

// The hero pointer is read as soon as the component is added, so awake must have set it by then,
// or PassObj gets null.
Object& buildEnding(Object& parent)
{
    Object& root = parent.addChild("pass");
    auto& pass = root.add<PassObj>();
    pass.endDrama = &root.add<Drama>();
    pass.bgMusic = clip("music/ending");
    pass.spr = root.add<EndingScene>().hero;
    return root;
}
