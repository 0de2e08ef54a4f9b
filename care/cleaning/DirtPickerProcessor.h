#pragma once
// Pulls one piece of junk off the pet. While the piece is attached the skin under it is pinned and
// stretched towards the finger; once the piece has gone farther from the grab point than its detach
// radius it comes off and follows the finger on the drag plane, and when the finger lifts it falls and
// is taken from the spot picker. The body simulates only while a group is pinned, and settles for
// kSettleSeconds after the pin is let go.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "engine/di/Injector.h"
#include "pet/visualizers/Dirt.h"

namespace Game::Quorbeline {
class QuorbelineInstance;
}
namespace Game::Quorbeline::Visualizers {
class DirtSpotPicker;
}
namespace Services::Analytics {
class IAnalyticsService;
}

namespace Game::Care {
class SquishingController;
class UpdateableMesh;
}  // namespace Game::Care

namespace Game::Care::Cleaning {

class DirtPickerProcessor {
public:
    static constexpr int kDragAreaSize = 1;
    static constexpr float kSettleSeconds = 3;

    // The pet instance, the spot picker, the squishing controller and the analytics service.
    void Inject(engine::Injector& in);

    // pos: the drag plane's point under the finger (world); hitPoint: where the finger met the body.
    void SetupDataForPicking(Game::Quorbeline::Visualizers::Dirt* dirt, engine::Vector3 pos, engine::Vector3 hitPoint);
    void StartPickDirty(engine::Vector3 pos);
    void DisplaceDirt(engine::Vector3 pos);
    // True when the piece came off: it falls and leaves the picker, and the processor forgets it.
    bool FinishPickDirty(engine::Ref<Game::Quorbeline::Visualizers::Dirt>& dirt);
    engine::Vector3 GetDisplace(engine::Vector3 pos) const;
    // A pull cut off before its finger lifted (the state left, the scene unloading): the skin lets go,
    // and a piece already off falls without counting as cleaned.
    void AbortPick();

    Game::Quorbeline::Visualizers::Dirt* Dirt() const { return _dirt.Get(); }
    engine::Vector3 DirtInRayCastPlanePos() const { return _dirtInRayCastPlanePos; }
    float DirtRemoveRadius() const { return _dirtRemoveRadius; }
    engine::Vector3 InitialPositions() const { return _initialPositions; }
    // The squishing group of the pull while the skin is held, else -1.
    int PinnedGroupId() const { return _isPinned ? _pinnedGroupId : -1; }

private:
    Game::Care::UpdateableMesh* Body() const;
    void Unpin();

    std::weak_ptr<Game::Quorbeline::QuorbelineInstance> _instance;
    std::shared_ptr<Game::Quorbeline::Visualizers::DirtSpotPicker> _dirtSpotPicker;
    std::shared_ptr<Game::Care::SquishingController> _squishingController;
    std::shared_ptr<::Services::Analytics::IAnalyticsService> _analytics;
    int _dragAreaSize = kDragAreaSize;
    float _dirtRemoveRadius = 0;
    std::optional<std::vector<int>> _pointerToVerticesMap;
    engine::Vector3 _initialPositions;
    int _pinnedGroupId = -1;
    bool _isPinned = false;
    engine::Ref<Game::Quorbeline::Visualizers::Dirt> _dirt;
    engine::Vector3 _dirtInRayCastPlanePos;
};

}  // namespace Game::Care::Cleaning
