/*
 * Turns the configured keys into endlessly looping tweens of blend shape weights. Start builds one
 * sequence per key, keeps its handle in a list and plays the list once all are built. OnDestroy
 * kills what the list holds, so a sequence left out of it would go on running.
 */
#include "progression/levelmap/AreaAnimationController.h"

#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Tweens.h"

namespace Game::LevelMap {

void AreaAnimationController::Start() {
    for (const AnimationData& data : animationDatas) {
        engine::SkinnedMeshRenderer* renderer = data.skinnedMeshRenderer.Get();
        if (!renderer) continue;
        for (std::size_t i = 0; i < data.keyDatas.size(); ++i) {
            const KeyData& key = data.keyDatas[i];
            const int shape = static_cast<int>(i);
            // The tween starts from the weight its getter reads, so an inverse key has to be put
            // at its maximum first: with 80 it runs from 80 to 0 and back.
            if (key.inverseAnimation) renderer->SetBlendShapeWeight(shape, key.blendShapeMaxValue);
            engine::SequenceHandle sequence = engine::Tweens::Sequence();
            if (key.loopInterval) sequence.AppendInterval(LoopIntervalSeconds);
            sequence.SetLoops(-1, engine::LoopType::Yoyo).SetEase(key.easeType);
            // The callbacks may run after the renderer is gone; the reference then reads 0 and
            // skips the write.
            engine::Ref<engine::SkinnedMeshRenderer> ref(renderer);
            // Linear inside: the sequence's ease shapes the whole pass.
            engine::TweenHandle tween =
                engine::Tweens::To([ref, shape] { return ref.Get() ? ref.Get()->GetBlendShapeWeight(shape) : 0.0f; },
                                   [ref, shape](float w) {
                                       if (auto* r = ref.Get()) r->SetBlendShapeWeight(shape, w);
                                   },
                                   key.inverseAnimation ? 0.0f : key.blendShapeMaxValue, key.duration)
                    .SetEase(engine::Ease::Linear);
            sequence.Append(tween).SetTarget(renderer);
            _sequences.push_back(sequence);
        }
    }
    for (const engine::SequenceHandle& sequence : _sequences) sequence.Play();
}

void AreaAnimationController::OnDestroy() {
    // False leaves each weight where it is instead of completing the tween.
    for (const engine::SequenceHandle& sequence : _sequences) sequence.Kill(false);
    _sequences.clear();
}

}  // namespace Game::LevelMap
