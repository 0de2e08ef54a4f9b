/*
 * Turns soap samples into lathered bubbles and decides when enough of the face is covered. Inject
 * takes the foam and the pet if they are bound, Initialize picks the sensor bubbles, and AddBubble
 * lathers and then counts them. Until Initialize has run there are no sensors, so soaping cannot
 * finish.
 */
#include "care/washing/SoapingManager.h"

#include <cmath>

#include "pet/keypoints/UpdateableMeshKeyPoint.h"
#include "care/washing/BubbleView.h"
#include "care/washing/FoamView.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "pet/instance/QuorbelineInstance.h"
#include "pet/view/KeyPointType.h"
#include "pet/washing/SoapConfig.h"

namespace Game::Care::Washing {

void SoapingManager::Inject(engine::Injector& in) {
    std::shared_ptr<FoamView> foam;
    if (in.TryResolve(foam)) _foamView = foam;
    in.TryResolve(_quorbeline);
}

FoamView* SoapingManager::GetFoamView() const { return _foamView.Get(); }

void SoapingManager::Initialize() {
    auto* foam = _foamView.Get();
    if (!foam) return;
    // Sensors are picked by distance from the world origin, so this runs before the foam is tied
    // to the nose below. Clearing first keeps a second call from adding duplicates.
    _sensorBubbles.clear();
    for (const auto& bubble : foam->BubbleViews())
        if (bubble.Get() && bubble.Get()->GetTransform()->GetPosition().Magnitude() < kBubbleAreaRadius)
            _sensorBubbles.push_back(bubble);
    auto* view = _quorbeline ? _quorbeline->View() : nullptr;
    auto* nose = view ? view->GetKeyPoint(Game::Quorbeline::View::KeyPointType::Nose) : nullptr;
    if (nose)
        foam->SetKeypointTransform(nose->Container());
    else if (_quorbeline)
        engine::Log::Warning("The foam stays where the scene put it: the pet has no nose key point");
}

void SoapingManager::AddBubble(engine::Vector3 worldPoint, const Game::Services::Washing::SoapConfig& soapConfig) {
    _onSoaping.Invoke();
    auto* foam = _foamView.Get();
    if (!foam) return;
    for (const auto& ref : foam->BubbleViews()) {
        auto* bubble = ref.Get();
        if (!bubble) continue;
        const engine::Vector3 p = bubble->GetTransform()->GetPosition();
        const float dx = p.x - worldPoint.x, dy = p.y - worldPoint.y;
        if (std::sqrt(dx * dx + dy * dy) >= kBubbleBrushSize) continue;
        // Only an unlathered bubble is shown, so soaping it again does not restart its growth.
        if (!bubble->IsActive()) bubble->Show();
        bubble->Initialize(soapConfig.BubblesColor(), soapConfig.Type());
    }
    // The empty check also keeps the share below from dividing by zero.
    if (_sensorBubbles.empty() || _soapingFinished) return;
    int active = 0;
    for (const auto& ref : _sensorBubbles)
        if (auto* bubble = ref.Get(); bubble && bubble->IsActive()) ++active;
    if (kSoapingThreshold < static_cast<float>(active) / static_cast<float>(_sensorBubbles.size())) {
        // Set before the event, so a listener that adds another sample does not finish soaping
        // twice.
        _soapingFinished = true;
        _onSoapingFinished.Invoke();
    }
}

}  // namespace Game::Care::Washing
