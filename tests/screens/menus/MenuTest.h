#pragma once

#include "board/GameController.h"
#include "framework/AppLoaderModule.h"
#include "screens/menus/SecondView.h"
#include "support/ScreenTest.h"

class MenuTest : public ScreenTest {
protected:
    SecondView& hub() { return *application->find<SecondView>(); }

    void enterHub()
    {
        changeScene("secondScene");
        tick(2);
    }

    /// With today's gift gone and every guide seen.
    void enterQuietHub(int coins = 0, int passed = 0)
    {
        userData().onGetSevenDaysReward();
        userData().setCoin(coins);
        userData().setPassedIdx(passed);
        for (const char* guide : {"guide_role", "guide_upgrade", "guide_endless", "guide_skip"})
            prefs().setInt(guide, 1);
        enterHub();
    }

    /// Waits out the guide's lock.
    void followGuide()
    {
        tick(35);
        click("UIGuide.onClick");
    }

    /// The scene that is being loaded, or nothing.
    static std::string destination()
    {
        const AppLoaderModule& loader = AppLoaderModule::instance();
        return loader.isLoading() ? loader.sceneToLoad() : "";
    }
};
