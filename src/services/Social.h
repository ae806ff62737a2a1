#pragma once

#include "framework/Engine.h"

/// The phone's game account. A desktop has none: signing in fails quietly.
class Social {
public:
    struct LocalUser {
        bool authenticated = false;
        std::string userName;
        std::string id;
        bool underage = false;
    };

    static Social& instance();

    void authenticate(const std::function<void(bool success)>& answer) const { answer(localUser.authenticated); }
    /// Does nothing unless the user is signed in.
    void showLeaderboardUI() const;

    LocalUser localUser;
};
