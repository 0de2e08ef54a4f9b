/*
 * Keeps one tab of a group selected. Start subscribes to each tab and selects the first; later
 * presses reach HandleTabPress, which swaps the visible content and animates the tabs. The tab
 * list must be filled before Start, as a tab added later gets no listener.
 */
#include "progression/dailyreward/TabPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "progression/dailyreward/TabView.h"

namespace Game::Services::DailyReward {

void TabPanel::Start() {
    for (auto& ref : _tabs)
        if (TabView* tab = ref.Get()) {
            tab->OnPress().AddListener({this, &TabPanel::HandleTabPress});
            tab->Unselect(false);
        }
    // Contents are created visible side by side, so all are hidden before the first one is shown.
    HideContents();
    if (_tabs.empty() || !_tabs.front().Get()) return;
    TabView* first = _tabs.front().Get();
    first->Select(false);
    if (engine::RectTransform* content = first->ContentRectTransform.Get()) content->GetGameObject()->SetActive(true);
    _current = first;
}

void TabPanel::OnDestroy() {
    for (auto& ref : _tabs)
        if (TabView* tab = ref.Get()) tab->OnPress().RemoveListener({this, &TabPanel::HandleTabPress});
}

void TabPanel::HideContents() {
    for (auto& ref : _tabs)
        if (TabView* tab = ref.Get())
            if (engine::RectTransform* content = tab->ContentRectTransform.Get()) content->GetGameObject()->SetActive(false);
}

void TabPanel::HandleTabPress(TabView* tab) {
    if (!tab || tab == _current.Get()) return;
    _current = tab;
    HideContents();
    if (engine::RectTransform* content = tab->ContentRectTransform.Get()) content->GetGameObject()->SetActive(true);
    // The pressed tab is unselected here along with the rest. Its Select has to come last, as it
    // kills the tweens this loop has just started on it.
    for (auto& ref : _tabs)
        if (TabView* other = ref.Get()) other->Unselect(true);
    tab->Select(true);
}

}  // namespace Game::Services::DailyReward
