#include "care/washing/ShoweringInputProcessor.h"

#include <cmath>

#include "care/washing/BubbleView.h"
#include "care/washing/FoamView.h"
#include "care/washing/SoapingManager.h"
#include "engine/core/Transform.h"

namespace Game::Care::Washing {

void ShoweringInputProcessor::Inject(engine::Injector& in) { in.TryResolve(_soapingManager); }

void ShoweringInputProcessor::Initialize() {
    if (!_soapingManager) return;
    _listening = true;
    _soapingManager->OnSoapingFinished().AddListener({this, &ShoweringInputProcessor::HandleSoapingFinished});
}

void ShoweringInputProcessor::LateDispose() {
    if (!_listening) return;
    _listening = false;
    _soapingManager->OnSoapingFinished().RemoveListener({this, &ShoweringInputProcessor::HandleSoapingFinished});
}

BubbleView* ShoweringInputProcessor::CheckBubblesRemoving(engine::Vector3 origin, engine::Vector3 lookVector) {
    auto* foam = _soapingManager ? _soapingManager->GetFoamView() : nullptr;
    if (!foam) return nullptr;
    const engine::Vector3 direction = lookVector.Normalized();
    BubbleView* nearest = nullptr;
    float nearestAlong = 0;
    for (const auto& ref : foam->BubbleViews()) {
        auto* bubble = ref.Get();
        if (!bubble || !bubble->IsActive()) continue;
        const engine::Vector3 at = bubble->GetTransform()->GetPosition();
        const engine::Vector3 toBubble = engine::Vector3{at.x, at.y, origin.z} - origin;
        const float lateral = engine::Vector3::Cross(direction, toBubble).Magnitude();
        if (lateral >= kWaterRadius) continue;
        const float along = std::sqrt(std::fmax(0.0f, toBubble.SqrMagnitude() - lateral * lateral));
        if (!nearest || along < nearestAlong) {
            nearest = bubble;
            nearestAlong = along;
        }
    }
    if (nearest) nearest->WashAway();
    return nearest;
}

bool ShoweringInputProcessor::AnyLathered() const {
    auto* foam = _soapingManager ? _soapingManager->GetFoamView() : nullptr;
    if (!foam) return false;
    for (const auto& ref : foam->BubbleViews())
        if (auto* bubble = ref.Get(); bubble && bubble->IsActive()) return true;
    return false;
}

float ShoweringInputProcessor::UpdateBubblesRemovingProgress() {
    auto* foam = _soapingManager ? _soapingManager->GetFoamView() : nullptr;
    if (!foam || foam->BubbleViews().empty()) return 0;
    int removed = 0;
    for (const auto& ref : foam->BubbleViews())
        if (auto* bubble = ref.Get(); !bubble || !bubble->IsActive()) ++removed;
    const float progress = static_cast<float>(removed) / static_cast<float>(foam->BubbleViews().size());
    _allBubblesRemoved = removed == static_cast<int>(foam->BubbleViews().size());
    _onShowering.Invoke(progress);
    return progress;
}

void ShoweringInputProcessor::FinishShowering() {
    if (!_soapingManager || !_soapingManager->IsSoapingFinished() || _finishedReported || AnyLathered()) return;
    _finishedReported = true;
    _onShoweringFinished.Invoke();
}

}  // namespace Game::Care::Washing
