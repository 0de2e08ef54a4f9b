#pragma once
// Switches between tabs: one selected and its content shown, the others narrow and their contents
// hidden. Pressing the selected tab does nothing.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Game::Services::DailyReward {

class TabView;

class TabPanel final : public engine::Component {
public:
    // Set by the layout, or by Setup before the first frame.
    std::vector<engine::Ref<TabView>> _tabs;

    void Start() override;
    void OnDestroy() override;
    TabView* Current() const { return _current.Get(); }
    void HandleTabPress(TabView* tab);

private:
    void HideContents();

    engine::Ref<TabView> _current;
};

}  // namespace Game::Services::DailyReward
