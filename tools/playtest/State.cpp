/*
 * Describes the running game as JSON, for scripts to print and for conditions to test. A table
 * pairs each key with a reader and with the stage the game must have reached for that reader to
 * work. `Playtest::state` finds the present stage, calls the readers that it allows and puts null
 * for the others, so asking too early is no error. A condition asks for just the first key of its
 * path, which spares it the cost of the other readers.
 */
#include "board/MapGenerator.h"
#include "bosses/BossBase.h"
#include "bosses/BossCatalog.h"
#include "bosses/BossController.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/Inspect.h"
#include "hero/BulletGenerator.h"
#include "hero/Prince.h"
#include "hero/RoleSetting.h"
#include "playtest/Autopilot.h"
#include "playtest/Condition.h"
#include "playtest/Playtest.h"
#include "services/AudioController.h"
#include "services/UserDataController.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

/// A float as a script would write it: 1 rather than 1.0, and 0.1 rather than 0.10000000149.
Json plainNumber(float value)
{
    // fmt writes the fewest digits that read back as the same float, and parsing turns those into
    // the number. The value must be finite, since JSON has no inf or nan.
    return Json::parse(fmt::format("{}", value));
}

Json ownedRoles()
{
    // Starts as an array, so that owning nothing reads as [] and not as null.
    Json owned = Json::array();
    for (const RoleData& role : global().roleSetting->roleList)
        if (userData().hadRoleUnlocked(role.uID))
            owned.push_back(role.uID);
    return owned;
}

Json music()
{
    const AudioSource& source = *audio().bgMusic;
    // Drops the name up to its first slash: "bgm/home" would give "home". Without a slash `find`
    // returns npos, and adding 1 wraps to 0, which keeps the whole name. Silence gives null.
    return source.isPlaying() ? Json(source.clip->name.substr(source.clip->name.find('/') + 1)) : Json();
}

Json openPanels()
{
    // Matched against class names, so a renamed panel must be renamed here too, and a new one is
    // not reported until it is added.
    constexpr std::string_view PANELS[] = {
        "PauseView",        "Continue",       "GameOverView", "SettingView",  "LevelChooseView",
        "BonusUpgradeView", "SevenDayReward", "PopUpBox",     "CoinPopupBox", "UIGuide",
        "DramaText",        "EndSetting",     "Video",        "Share"};
    Json open = Json::array();
    for (const Object* root : {&app().sceneRoot(), &app().persistentRoot()}) {
        for (const Component* component : root->getAll<Component>()) {
            // The compiler's name for a class outside any namespace is its length, followed by its name.
            std::string_view name = typeid(*component).name();
            // "9PauseView" becomes "PauseView". A class inside a namespace starts with a letter
            // instead, stays as it is and matches nothing.
            name.remove_prefix(name.find_first_not_of("0123456789"));
            if (std::ranges::count(PANELS, name) > 0)
                open.push_back(name);
        }
    }
    return open;
}

// These labels come from the same list that `click` searches, so what is shown here can be clicked
// by that name.
Json buttons()
{
    Json labels = Json::array();
    for (const ReachableButton& each : reachableButtons())
        labels.push_back(each.button->label);
    return labels;
}

Json texts()
{
    Json shown = Json::array();
    for (const Text* text : visibleTexts())
        shown.push_back(text->plainText());
    return shown;
}

Json heroState()
{
    const Prince& prince = hero();
    return {{"x", prince.curPos().x},
            {"y", prince.curPos().y},
            {"life", prince.life()},
            {"hits", prince.hitCount()},
            {"input", prince.takesInput()}};
}

Json star()
{
    const auto cell = eatableStar();
    // Null when no star can be eaten, and then `star.x` is null as well.
    return cell ? Json{{"x", cell->x}, {"y", cell->y}} : Json();
}

Json boss()
{
    const BossBase* current = game().boss->current();
    // Empty braces make a null Json, so `boss == null` holds while there is no boss.
    if (!current)
        return {};
    // May be null while the boss has no attack; the key is still there then, with null as its
    // value.
    const BossAttackData* attack = current->curAttackData();
    return {{"name", board().curMapData->bossTf->kind.className},
            {"hp", current->hp()},
            {"fighting", current->isFighting()},
            {"attack", attack ? Json(Config::nameOf(attack->attackType)) : Json()},
            {"rounds", current->roundCount()}};
}

// In the order the game reaches them, since `state` compares them with <=. A later stage must also
// offer all that the earlier ones do.
enum class Needs { Nothing, Boot, Play };

struct Entry {
    std::string_view key;
    Needs needs;
    // A plain function pointer, so a lambda in the table can't capture anything.
    Json (*read)();
};

// The JSON keeps the order of insertion, so this is also the order in which the keys are printed.
constexpr Entry ENTRIES[] = {
    {"frame", Needs::Nothing, [] { return Json(gameTime().frameCount); }},
    {"scene", Needs::Nothing, [] { return Json(app().sceneName()); }},
    {"timeScale", Needs::Nothing, [] { return plainNumber(gameTime().scale); }},
    {"coins", Needs::Boot, [] { return Json(userData().coin()); }},
    {"passed", Needs::Boot, [] { return Json(userData().passedIdx()); }},
    {"roles", Needs::Boot, ownedRoles},
    {"language", Needs::Boot, [] { return Json(userData().language()); }},
    {"music", Needs::Boot, music},
    {"panels", Needs::Nothing, openPanels},
    {"buttons", Needs::Nothing, buttons},
    {"texts", Needs::Nothing, texts},
    {"errors", Needs::Nothing, [] { return Json(logger().errorCount); }},
    {"level", Needs::Play, [] { return Json(board().currentMapIdx); }},
    {"score", Needs::Play, [] { return Json(game().starAmount()); }},
    {"running", Needs::Play, [] { return Json(game().isRunning()); }},
    {"cells", Needs::Play, [] { return Json(board().sortedMapList.size()); }},
    {"bullets", Needs::Play, [] { return Json(game().bullet->all().activeCount()); }},
    {"hero", Needs::Play, heroState},
    {"star", Needs::Play, star},
    {"boss", Needs::Play, boss},
};

} // namespace

Json Playtest::state(std::string_view onlyKey) const
{
    // Play is tested first because a level has a scene name too. Any name counts as Boot, even
    // that of the boot scene, and before the first scene there is none.
    const Needs available = GameController::exists()    ? Needs::Play
                            : app().sceneName().empty() ? Needs::Nothing
                                                        : Needs::Boot;
    Json state;
    for (const Entry& entry : ENTRIES)
        if (onlyKey.empty() || onlyKey == entry.key)
            state[std::string(entry.key)] = entry.needs <= available ? entry.read() : Json();
    return state;
}

bool Playtest::holds(const Condition& condition) const
{
    // For `hero.life >= 2` this builds {"hero": {...}}, so the condition can still follow its full
    // path from the top.
    return condition.holds(state(condition.key()));
}

bool Playtest::holds(std::string_view condition) const
{
    Arguments words(condition);
    const Condition parsed(words);
    // The condition has taken its three words by now, so `finish` has to come after it.
    words.finish();
    return holds(parsed);
}
