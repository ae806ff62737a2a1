/*
 * Fills the slots for shared assets when the component awakes. Templates are functions that build
 * a new object under the parent they are given, while frames and clips are looked up by path. The
 * title pictures are separate: a language code gives a suffix, and the suffix completes the sprite
 * names.
 */
#include "framework/PrefabSetting.h"

#include "engine/core/App.h"
#include "framework/Config.h"
#include "framework/SpriteAnimation.h"

namespace {

Object& makeBullet(Object& parent)
{
    SpriteAnimation& bullet = addAnimation(parent, "play/bullet-appear");
    bullet.frameRate = 12;
    return bullet.object();
}

Object& makeBossCoin(Object& parent)
{
    SpriteAnimation& coin = addAnimation(parent, "play/coin", {0, 0}, 0, SortingLayer::Effect2);
    coin.frameRate = 12;
    coin.playOnStart = true;
    return coin.object();
}

} // namespace

void PrefabSetting::awake()
{
    // The object stays when scenes change, so the slots need filling only once.
    app().keepAcrossScenes(object());
    bullet = makeBullet;
    bossCoin = makeBossCoin;
    coin = [](Object& parent) -> Object& { return addSprite(parent, "prototype/marker").object(); };
    lazer = [](Object& parent) -> Object& {
        return addSprite(parent, "prototype/beam", {0, 0}, 0, SortingLayer::Effect).object();
    };
    planes = frames("play/plane");
    appear = frames("play/appear");
    disappear = frames("play/disappear");
    buttonAudio = clip("audio/ui/click");
    bgMusic = clip("music/menu");
    typeAudio = clip("audio/ui/type");
}

std::string_view GameLanguageTexture::suffixOf(int language)
{
    static constexpr std::string_view SUFFIXES[] = {"en", "cn", "tr", "ja", "ko"};
    // The codes from Language_EN to Language_KO must be consecutive and in the order of SUFFIXES.
    // A code two above Language_EN gives "tr"; one outside the range takes index 0, "en".
    const bool known = language >= Config::Language_EN && language <= Config::Language_KO;
    return SUFFIXES[known ? language - Config::Language_EN : 0];
}

GameLanguageTexture GameLanguageTexture::of(std::string_view suffix)
{
    const auto title = [suffix](std::string_view name) { return sprite(fmt::format("titles/{}-{}", name, suffix)); };
    // The order must match the fields of the struct. With "ja" the last one is "titles/pause-ja".
    return {title("game-over"), title("complete"), title("continue"), title("pause")};
}
