#pragma once
// The first run past the home scene, as steps any walk can take: from a player who has cared for the pet
// and skipped the first night, the hands lead through the games tab, the first plank run, the level-up
// reward, the tasks button on the pet's tab and the wardrobe until every tab opens.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "app/testing/FirstRunWalker.h"
#include "engine/core/Vector2.h"

namespace UI::Root::ScreensNavigator::Screens::Main::Components::Tabs {
class TabBarTab;
}

namespace app::Testing {

// The main screen's tab by its id ("Games"), null while the bar is not showing.
UI::Root::ScreensNavigator::Screens::Main::Components::Tabs::TabBarTab* FindTab(std::string_view id);
// The ids of the tabs locked now.
std::vector<std::string> LockedTabs();

// Watches the tab bar on every frame it shows, from the game's first (hand it to `Options::everyFrame`):
// until the games tab opens, every tab but the pet's is locked.
class TabLockWatch {
public:
    void operator()();
    int FramesWithBar() const { return _framesWithBar; }
    bool GamesOpened() const { return _gamesOpened; }
    // The first frame that broke the rule and the tabs locked then, or nothing.
    const std::optional<std::string>& Broken() const { return _broken; }

private:
    int _frame = 0;
    int _framesWithBar = 0;
    bool _gamesOpened = false;
    std::optional<std::string> _broken;
};

// A moment worth a screenshot of the binary: its frame, where the showing hand is on the screen (the
// walker's screen points) and what it shows.
struct HandShot {
    int frame = 0;
    engine::Vector2 hand;
    std::string what;
};

struct GamesWalkOptions {
    // Told of each screenshot moment: the games tab's hand over the overlay, the tab bar's hand moved to the
    // wardrobe and the wardrobe's hand on the hat category. The walk waits half a second after each before
    // it touches anything.
    std::function<void(const HandShot&)> shoot;
};

// Walks from where the home walk leaves a new player (on the pet's tab, the night skipped, no game played)
// until every tab is open. Checks that cannot stop the walk are reported as test failures on the way; the
// result tells whether the walk got to its end, and if not where it stopped.
::testing::AssertionResult WalkGames(FirstRunWalker& walker, const GamesWalkOptions& options = {});

}  // namespace app::Testing
