#pragma once
// The pet looks at the junk: at the first piece left while none is pulled, at the pulled one during a
// pull, and at the next one when a pull took its piece off. A pull that leaves its piece on keeps the gaze.
#include <memory>

#include "care/cleaning/CleaningEventData.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateDisposable.h"
#include "engine/di/Injector.h"

namespace Game::Quorbeline::Visualizers {
class DirtSpotPicker;
}
namespace Game::Quorbeline::View {
class QuorbelineView;
}
namespace Game::UserTarget {
class UserTargetManager;
}
namespace Game::UserTarget::Providers {
class TransformTargetProvider;
}

namespace Game::Care::Cleaning {

class CleaningStateMachine;

class CleaningUserTargetManger final : public engine::IInitializable, public engine::ILateDisposable {
public:
    void Inject(engine::Injector& in);
    void Initialize() override;
    void LateDispose() override;

    const std::shared_ptr<Game::UserTarget::Providers::TransformTargetProvider>& Provider() const {
        return _targetProvider;
    }

private:
    void HandleCleaningStart(CleaningEventData data);
    void HandleCleaningEnd(CleaningEventData data);
    void LookAtFirstPiece();

    std::shared_ptr<Game::Quorbeline::Visualizers::DirtSpotPicker> _dirtSpotPicker;
    std::shared_ptr<CleaningStateMachine> _cleaningStateMachine;
    std::weak_ptr<engine::Container> _diContainer;
    std::shared_ptr<Game::UserTarget::UserTargetManager> _userTargetManager;
    engine::Ref<Game::Quorbeline::View::QuorbelineView> _view;
    std::shared_ptr<Game::UserTarget::Providers::TransformTargetProvider> _targetProvider;
    bool _listening = false;
};

}  // namespace Game::Care::Cleaning
