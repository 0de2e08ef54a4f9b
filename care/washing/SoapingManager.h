#pragma once
// The soaping step of a wash: every soap sample lathers the foam bubbles within the brush's reach, and
// once more than the threshold share of the bubbles over the face (the sensor area round the origin) is
// lathered, soaping is finished, once per cycle until washing completes and resets it. Listeners hear
// every sample (the washing phrases, the context activation) and the end of soaping (the shower).
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Injector.h"
#include "contracts/care/washing/ISoapingEvents.h"
#include "contracts/foundation/utils/events/Event.h"
#include "foundation/utils/events/InvokableEvent.h"

namespace Game::Quorbeline {
class QuorbelineInstance;
}
namespace Game::Services::Washing {
class SoapConfig;
}

namespace Game::Care::Washing {

class BubbleView;
class FoamView;

class SoapingManager final : public engine::IInitializable, public ISoapingEvents {
public:
    static constexpr float kBubbleBrushSize = 0.8f;
    static constexpr float kSoapingThreshold = 0.8f;
    static constexpr float kBubbleAreaRadius = 4.0f;

    // Both are optional: without a foam a sample is still heard, and nothing lathers.
    void Inject(engine::Injector& in);
    void Initialize() override;

    // One soap sample at a world point; only its x and y matter.
    void AddBubble(engine::Vector3 worldPoint, const Game::Services::Washing::SoapConfig& soapConfig);
    // Lets soaping finish again; washing completes with it.
    void ResetSoaping() { _soapingFinished = false; }

    FoamView* GetFoamView() const;
    const std::vector<engine::Ref<BubbleView>>& SensorBubbles() const { return _sensorBubbles; }
    bool IsSoapingFinished() const { return _soapingFinished; }

    Utils::Events::Event<>& OnSoaping() override { return _onSoaping; }
    Utils::Events::Event<>& OnSoapingFinished() { return _onSoapingFinished; }

private:
    engine::Ref<FoamView> _foamView;
    std::shared_ptr<Game::Quorbeline::QuorbelineInstance> _quorbeline;
    std::vector<engine::Ref<BubbleView>> _sensorBubbles;
    bool _soapingFinished = false;
    Utils::Events::InvokableEvent<> _onSoaping;
    Utils::Events::InvokableEvent<> _onSoapingFinished;
};

}  // namespace Game::Care::Washing
