/*
 * Switches the selection among the tabs given to SetTabs and passes tab presses on to its own
 * listeners. A press reaches HandleTabPress, which selects the tab and then invokes _onSelect; a
 * direct SelectTab call raises no event. Start subscribes only to the tabs held at that time, so
 * SetTabs must come first.
 */
#include "ui/main/tabs/TabBar.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/main/tabs/TabBarTab.h"

namespace UI::Root::ScreensNavigator::Screens::Main::Components::Tabs {

void TabBar::SetTabs(std::vector<TabBarTab*> tabs) {
    _tabs.clear();
    for (TabBarTab* tab : tabs) _tabs.emplace_back(tab);
}

// A tab whose Ref reads as null, as after its destruction, is left out.
std::vector<TabBarTab*> TabBar::Tabs() const {
    std::vector<TabBarTab*> out;
    for (const auto& tab : _tabs)
        if (TabBarTab* t = tab.Get()) out.push_back(t);
    return out;
}

float TabBar::GetHeight() const {
    const engine::RectTransform* rect = _rectTransform.Get();
    return rect ? rect->GetSizeDelta().y : 0;
}

void TabBar::Awake() { _rectTransform = engine::RectTransform::Ensure(GetGameObject()); }

void TabBar::Start() {
    for (TabBarTab* tab : Tabs()) tab->OnPress().AddListener({this, &TabBar::HandleTabPress});
}

void TabBar::OnDestroy() {
    for (TabBarTab* tab : Tabs()) tab->OnPress().RemoveListener({this, &TabBar::HandleTabPress});
}

void TabBar::HandleTabPress(TabBarTab* pressedTab) {
    if (!pressedTab) return;
    // Selecting first lets listeners read the new id from ActiveTabId.
    SelectTab(pressedTab->Id(), true);
    _onSelect.Invoke(_activeTabId);
}

void TabBar::SelectTab(const std::string& id, bool isAnimated) {
    const bool animated = isAnimated && !_isHidden;
    const std::vector<TabBarTab*> tabs = Tabs();
    TabBarTab* found = nullptr;
    for (TabBarTab* tab : tabs)
        if (tab->Id() == id) {
            found = tab;
            break;
        }
    // An unknown id must leave before the loop below, or every tab would be switched off.
    if (!found) return;
    for (TabBarTab* tab : tabs)
        if (tab->Id() != id) tab->SetActive(false, animated, SelectionDuration);
    found->SetActive(true, animated, SelectionDuration);
    _activeTabId = found->Id();
}

void TabBar::SetActive(bool status) {
    _isHidden = !status;
    GetGameObject()->SetActive(status);
}

}  // namespace UI::Root::ScreensNavigator::Screens::Main::Components::Tabs
