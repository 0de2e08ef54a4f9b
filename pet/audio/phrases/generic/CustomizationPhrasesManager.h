#pragma once
// A phrase after a frame in which the pet was dressed in an item that is not one of its defaults:
// several dressings in one frame give one attempt, dressing back a default gives none.
#include <memory>

#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateTickable.h"
#include "engine/di/Injector.h"
#include "engine/signals/SignalBus.h"
#include "pet/audio/phrases/base/PhrasesManagerWithPullByRandomProc.h"
#include "pet/audio/phrases/generic/ICustomizationDefaults.h"
#include "pet/events/CustomizationItemDressedEvent.h"

namespace Game::Quorbeline::Audio::Phrases::Generic {

class CustomizationPhrasesManager final : public Base::PhrasesManagerWithPullByRandomProc,
                                          public engine::IInitializable,
                                          public engine::ILateTickable,
                                          public engine::IDisposable {
public:
    CustomizationPhrasesManager() = default;
    CustomizationPhrasesManager(float chance, std::shared_ptr<QuorbelineInstance> instance, Pool pool,
                                std::shared_ptr<engine::SignalBus> signalBus,
                                std::shared_ptr<ICustomizationDefaults> customizationService);
    // The chance, the pool, the pet, the signal bus and, when bound, the customization defaults.
    void Inject(engine::Injector& in);

    void Initialize() override;
    void LateTick() override;
    void Dispose() override;

private:
    void OnItemDressed(const InGameEvents::CustomizationItemDressedEvent& event);

    std::shared_ptr<engine::SignalBus> _signalBus;
    std::shared_ptr<ICustomizationDefaults> _customizationService;
    bool _isNewItemDressed = false;
    bool _subscribed = false;
};

}  // namespace Game::Quorbeline::Audio::Phrases::Generic
