#pragma once

#include "framework/Engine.h"

/// Assets that several parts of the game share.
class PrefabSetting : public Component {
public:
    Template bullet = nullptr; ///< Has a SpriteAnimation on its root.
    Template bossCoin = nullptr;
    // The prototype boss's pieces
    Template coin = nullptr;
    Template lazer = nullptr;

    Frames planes; ///< The hero in bee mode.
    Frames appear;
    Frames disappear;

    const AudioClip* buttonAudio = nullptr;
    const AudioClip* bgMusic = nullptr; ///< The menus' tune.
    const AudioClip* typeAudio = nullptr;

    void awake() override;
};

/// The panels' title pictures in one language.
struct GameLanguageTexture {
    /// `suffix` is one of those of `suffixOf`.
    static GameLanguageTexture of(std::string_view suffix);
    /// "en", "cn", "tr", "ja" or "ko" for a language code; English for an unknown one. Only the English lettering
    /// is drawn at the size at which it is shown: the others are drawn at twice that.
    static std::string_view suffixOf(int language);

    const Sprite* GameOverTitle;
    const Sprite* GameCompleteTitle;
    const Sprite* continueSpr;
    const Sprite* pause;
};
