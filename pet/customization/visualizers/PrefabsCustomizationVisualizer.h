#pragma once
// Attached objects, one per attachment point, made from the items' templates through the assets service.
// Each point loads through its own newest-wins queue; every container taken is released when its point
// changes or the visualizer goes, and a load that ends after that releases what it got at once.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/di/Injector.h"
#include "foundation/engine/assets/AssetContainer.h"
#include "foundation/engine/assets/IAssetsService.h"
#include "pet/customization/AssetLoadQueue.h"
#include "contracts/pet/customization/configs/generic/PrefabReference.h"
#include "pet/customization/visualizers/BaseCustomizationVisualizer.h"

namespace Game::Quorbeline::View::Customization::Visualizers {

class PrefabsCustomizationVisualizer : public BaseCustomizationVisualizer {
public:
    using PrefabReference = Configs::Generic::PrefabReference;
    using PrefabContainer = ::Services::Assets::AssetContainer<PrefabReference, engine::Prefab>;
    static constexpr int QueueDelayMs = 300;
    static constexpr float AppearSeconds = 0.5f;

    // Scene values.
    void SetExternal(bool isExternal) { _isExternal = isExternal; }
    void SetAppearAnimated(bool isAppearAnimated) { _isAppearAnimated = isAppearAnimated; }
    bool IsExternal() const { return _isExternal; }

    void Inject(engine::Injector& in) override;
    void Awake() override;
    void OnDestroy() override;

    // The attachment points' visibility, all at once (not the attached objects one by one).
    void ShowObjects(bool animated, float duration);
    void HideObjects(bool animated, float duration);

    // What point i shows now (null while empty or loading), and whether it is still loading.
    engine::GameObject* Instance(int point) const;
    bool IsLoading(int point) const;

protected:
    void UpdateView() override;
    virtual std::vector<engine::Transform*> TargetTransforms() const = 0;
    virtual std::vector<std::shared_ptr<PrefabReference>> PrefabsReferences() const = 0;

private:
    struct Point {
        std::shared_ptr<PrefabReference> applied;
        std::shared_ptr<PrefabContainer> container;
        engine::Ref<engine::GameObject> instance;
        bool loading = false;
    };
    // Shared with the loads in flight, which may outlive the visualizer.
    struct State {
        std::vector<Point> points;
        std::shared_ptr<::Services::Assets::IAssetsService> assets;
        std::weak_ptr<engine::Container> container;
        bool alive = true;
        bool appearAnimated = false;
        std::uint64_t visibilityChanges = 0;
    };

    void EnsurePoints();
    void SetPointsVisible(bool visible, bool animated, float duration);
    static void ReleasePoint(State& state, size_t point);
    static engine::Task<> Load(std::shared_ptr<State> state, std::shared_ptr<PrefabReference> reference,
                               engine::Ref<engine::Transform> target, size_t point);
    static engine::Task<> SetPointVisible(std::shared_ptr<State> state, engine::Ref<engine::Transform> point,
                                          bool visible, bool animated, float duration);

    bool _isExternal = false;
    bool _isAppearAnimated = false;
    std::shared_ptr<State> _state = std::make_shared<State>();
    std::vector<std::unique_ptr<AssetLoadQueue>> _loadQueues;
};

}  // namespace Game::Quorbeline::View::Customization::Visualizers
