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
    /// `suffix` is "en" or "cn".
    static GameLanguageTexture of(std::string_view suffix);

    const Sprite* GameOverTitle;
    const Sprite* GameCompleteTitle;
    const Sprite* continueSpr;
    const Sprite* pause;
};
