#pragma once

#include "engine/core/Preferences.h"

/// The keys of `prefs()`. An absent key reads 0. They are reached as `UserDataController::CACHE_...`.
struct PreferenceKeys {
    using Key = std::string_view;

    // Settings
    static constexpr Key CACHE_OPERATION = "Operation";
    static constexpr Key CACHE_LANGUAGE = "language";
    static constexpr Key CACHE_ROLE_IDX = "RoleIdx";
    static constexpr Key CACHE_MUSIC_ON = "cacheMusicOn";   ///< 1 is muted.
    static constexpr Key CACHE_EFFECT_ON = "cacheEffectOn"; ///< 1 is muted.

    // What has happened once
    static constexpr Key CACHE_FIRST_TIME = "FirstTime"; ///< The intro was completed.
    static constexpr Key CACHE_HAS_CG = "hasCG";         ///< The intro was started.
    static constexpr Key CACHE_HAS_MEET_BOSS = "hasMeetBoss";
    static constexpr Key CACHE_REQUEST_EVALUATE = "requestEvaluate";
    static constexpr Key CACHE_PLAYED_CHRIX = "PlayedChirx"; ///< A holiday level was opened.
    static constexpr Key CACHE_TANGLE_RIGHT = "tangle_right";
    static constexpr Key CACHE_SHARE = "shared";
    static constexpr Key CACHE_HALLOWEEN_TIME = "halloweentime"; ///< Counts the victories over the witch.
    static constexpr Key CACHE_GUIDE_FIRST = "guide_first";
    static constexpr Key CACHE_GUIDE_ROLE = "guide_role";
    static constexpr Key CACHE_GUIDE_UPGRADE = "guide_upgrade";
    static constexpr Key CACHE_GUIDE_ENDLESS = "guide_endless";
    static constexpr Key CACHE_GUIDE_SKIP = "guide_skip";

    // The day's counters
    static constexpr Key CACHE_LAST_DAY = "lastDay";
    static constexpr Key CACHE_VIDEO_TIME = "videoTime";
    static constexpr Key CACHE_DAILY_VIDEO_TIME = "dailyVideoTime";
    static constexpr Key TODAY_COIN_WATCH_ANDROID = "todayCoinWatchAndroid";
    static constexpr Key LAST_WATCH_SEC_ANDOIRD = "lastWatchSecAndroid";
    static constexpr Key LAST_WATCH_DAY_ANDOIRD = "lastWatchDayAndroid";

    // Reserved
    static constexpr Key CACHE_LAST_YEAR = "lastYear";
    static constexpr Key CACHE_LAST_MOUTH = "lastMount";
    static constexpr Key CACHE_ICLOUD_CONFIRM = "icloudConfirm";
};
