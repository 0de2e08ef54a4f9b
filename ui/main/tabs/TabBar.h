#pragma once
// The row of tab buttons along the bottom of the main screen. Exactly one tab is chosen once the main
// screen has made its first selection; a press chooses the tab (animated unless the bar is hidden) and
// reports its id.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "contracts/foundation/utils/events/Event.h"
#include "foundation/utils/events/InvokableEvent.h"

#include "engine/ui/RectTransform.h"

namespace UI::Root::ScreensNavigator::Screens::Main::Components::Tabs {

class TabBarTab;

class TabBar final : public engine::Component {
public:
    static constexpr float SelectionDuration = 0.3f;

    void SetTabs(std::vector<TabBarTab*> tabs);

    std::vector<TabBarTab*> Tabs() const;
    const std::string& ActiveTabId() const { return _activeTabId; }
    engine::RectTransform* RectTransform() const { return _rectTransform.Get(); }
    float GetHeight() const;
    float Height() const { return GetHeight(); }
    bool IsHidden() const { return _isHidden; }
    Utils::Events::Event<std::string>& OnSelect() { return _onSelect; }

    void SelectTab(const std::string& id, bool isAnimated);
    void SetActive(bool status);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void HandleTabPress(TabBarTab* pressedTab);

    std::vector<engine::Ref<TabBarTab>> _tabs;
    engine::Ref<engine::RectTransform> _rectTransform;
    std::string _activeTabId;
    bool _isHidden = false;
    Utils::Events::InvokableEvent<std::string> _onSelect;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Main::Components::Tabs
