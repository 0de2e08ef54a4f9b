#pragma once
// A tap that popped bubbles plays one pop, a copy of one of the scene's "bubblePop" sources picked at
// random, however many bubbles it popped.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateDisposable.h"
#include "engine/di/Injector.h"

namespace Game::Care::Washing {

class ShoweringManager;

class BubblesPopSound final : public engine::IInitializable, public engine::ILateDisposable {
public:
    static constexpr std::string_view kSourcesId = "bubblePop";

    void Inject(engine::Injector& in);
    void Initialize() override;
    void LateDispose() override;

    const std::vector<engine::Ref<engine::AudioSource>>& Instances() const { return _bubblePopSourcesInstances; }

private:
    void HandleBubblePop(engine::Vector3);

    std::shared_ptr<ShoweringManager> _showeringManager;
    std::vector<engine::Ref<engine::AudioSource>> _bubblePopSourcesTemplates;
    std::vector<engine::Ref<engine::AudioSource>> _bubblePopSourcesInstances;
    bool _listening = false;
};

}  // namespace Game::Care::Washing
