#pragma once
// The landscape's slow breathing: every key of every animated mesh moves its blend shape back and forth
// for good, each on a sequence of its own.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/SequenceHandle.h"

#include "engine/render/SkinnedMeshRenderer.h"

namespace Game::LevelMap {

struct KeyData {
    float blendShapeMaxValue = 100;
    float duration = 0.6f;
    engine::Ease easeType = engine::Ease::Linear;
    // Starts at its maximum and goes down to 0 and back.
    bool inverseAnimation = false;
    // A 1 s rest at the start of each forward pass (and so at the end of each backward one).
    bool loopInterval = false;
};

struct AnimationData {
    engine::Ref<engine::SkinnedMeshRenderer> skinnedMeshRenderer;
    // The key at index i drives blend shape i.
    std::vector<KeyData> keyDatas;
};

class AreaAnimationController final : public engine::Component {
public:
    static constexpr float LoopIntervalSeconds = 1.0f;

    void SetAnimationDatas(std::vector<AnimationData> datas) { animationDatas = std::move(datas); }
    void Start() override;
    void OnDestroy() override;

    std::size_t RunningSequences() const { return _sequences.size(); }

private:
    std::vector<AnimationData> animationDatas;
    std::vector<engine::SequenceHandle> _sequences;
};

}  // namespace Game::LevelMap
