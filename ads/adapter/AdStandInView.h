#pragma once
// What the desktop's simulated mediation has on screen, drawn over everything (above the alerts): a
// full-screen card ("Advertisement", the placement, the whole seconds left and a ✖ that closes it early)
// that takes every touch, and a strip where a banner holding an advert sits. It exists only in runs that
// render; a phone's SDK draws its own.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Container;
class GameObject;
class RectTransform;
class SimulatedAdMediation;
class Text;
}  // namespace engine
namespace Configs {
struct AdsConfig;
}

namespace Services::Ads {

class AdStandInView final : public engine::Component {
public:
    // Above the alerts layer (the root layers are 10 to 40, the screen locker 35).
    static constexpr int SORTING_ORDER = 60;
    static constexpr const char* ROOT_NAME = "AdStandInCanvas";

    // Builds the view when the run renders and the mediation bound is the simulated one.
    static AdStandInView* CreateIfRendering(engine::Container& project);
    // Builds it regardless, on its own root canvas.
    static AdStandInView* Create(std::shared_ptr<engine::SimulatedAdMediation> mediation, std::string bannerId);

    void LateUpdate() override;

    bool IsCardShown() const;
    bool IsBannerShown() const;
    std::string CountdownText() const;

private:
    void Build();

    std::shared_ptr<engine::SimulatedAdMediation> _mediation;
    std::string _bannerId;
    engine::Ref<engine::GameObject> _card;
    engine::Ref<engine::Text> _placement;
    engine::Ref<engine::Text> _countdown;
    engine::Ref<engine::Button> _close;
    engine::Ref<engine::RectTransform> _banner;
};

}  // namespace Services::Ads
