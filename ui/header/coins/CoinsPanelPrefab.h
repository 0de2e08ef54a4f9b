#pragma once
// The header's coin balance: a white pill with the figure and a 🪙 at its right end, where coins land,
// and the layer the flying coins cross, stretched over the whole canvas above everything on it.
namespace engine {
class Transform;
}

namespace UI::Root::ScreensNavigator::Components::Header::CoinPanel {

class CoinsPanel;

class CoinsPanelPrefab {
public:
    // The panel goes under `parent`, anchored to its top; the coins' layer under `canvas`, built last so
    // it draws over the panel and the screens. Objects are injected by the caller.
    static CoinsPanel* Build(engine::Transform* parent, engine::Transform* canvas);
};

}  // namespace UI::Root::ScreensNavigator::Components::Header::CoinPanel
