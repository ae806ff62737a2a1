/*
 * Hands out the app's shared Social, and logs a leaderboard request for a signed-in user.
 */
#include "services/Social.h"

#include "engine/core/App.h"

Social& Social::instance()
{
    return app().service<Social>();
}

void Social::showLeaderboardUI() const
{
    if (localUser.authenticated)
        logDebug("social: leaderboard");
}
