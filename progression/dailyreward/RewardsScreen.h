/*
 * Declares a stack screen that also tells the header how to set itself up. Its state arrives in
 * stages: Prefab sets the public references, Inject the services and the header setup, and Start
 * builds the tabs from both. OnDestroy undoes the close subscription made in Start.
 */
#pragma once
// Every seven-day set of the daily reward, one tab each (the bound set first), each tab's content that
// set's days. Its close button pops it.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/di/Injector.h"
#include "foundation/navigation/ContextDecorator.h"
#include "foundation/navigation/ScreenTypeName.h"
#include "progression/dailyreward/IDailyRewardService.h"
#include "ui/header/IHeaderSetupProvider.h"
#include "ui/kit/screens/FadingStackScreen.h"

namespace engine {
class Button;
class Container;
class RectTransform;
}  // namespace engine

namespace Game::Services::DailyReward {

class TabPanel;
class TabView;

class RewardsScreen final : public UI::Kit::Screens::FadingStackScreen,
                            public UI::Root::ScreensNavigator::Components::Header::IHeaderSetupProvider {
public:
    static constexpr Navigation::ScreenTypeName<RewardsScreen> TypeName{"Game.Services.DailyReward.RewardsScreen"};

    // Carries the set to show first into the screen's container, and has to be passed along with
    // the push for Inject to find it.
    static Navigation::ContextDecorator GetContextDecorator(DailyRewardSetConfig config);
    static engine::Prefab Prefab();

    // Set by the prefab.
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<TabPanel> _tabPanel;
    // Parents for what BuildTabs creates: the tab holders go under the first, the day contents
    // under the second.
    engine::Ref<engine::RectTransform> _tabsRoot, _contentsRoot;

    void Inject(engine::Injector& in) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    std::shared_ptr<const UI::Root::ScreensNavigator::Components::Header::HeaderSetup> GetHeaderSetup() const override {
        return _headerSetup;
    }

    const std::vector<engine::Ref<TabView>>& Tabs() const;
    void HandleClosePress();

private:
    void BuildTabs();

    std::weak_ptr<engine::Container> _container;
    // The set bound by the context decorator; null when the screen was opened without one.
    std::shared_ptr<DailyRewardSetConfig> _config;
    std::shared_ptr<IDailyRewardService> _dailyRewardService;
    std::shared_ptr<const UI::Root::ScreensNavigator::Components::Header::HeaderSetup> _headerSetup;
    // Id of the close handler; 0 means none was added, and OnDestroy then removes nothing.
    std::uint64_t _closeListener = 0;
};

}  // namespace Game::Services::DailyReward
