#pragma once
// For scenes that must not show what sticks out of the pet (a hat in the way of the shower): hides the
// setup's external objects while the scene lives.
#include <memory>

#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Injector.h"
#include "pet/instance/QuorbelineInstance.h"

namespace Game::Quorbeline::View::Customization {

class CustomizationHidingManager final : public engine::IInitializable, public engine::IDisposable {
public:
    void Inject(engine::Injector& in) { in.Resolve(_instance); }
    void Initialize() override;
    void Dispose() override;

private:
    std::shared_ptr<QuorbelineInstance> _instance;
};

}  // namespace Game::Quorbeline::View::Customization
