/*
 * Turns dressing events into at most one phrase attempt per late tick. OnItemDressed only raises a
 * flag, LateTick spends it through PlayPhrase, and the base class then decides by chance and pool.
 * Initialize needs the signal bus to be set already, and Dispose ends the listening.
 */
#include "pet/audio/phrases/generic/CustomizationPhrasesManager.h"

#include <utility>

namespace Game::Quorbeline::Audio::Phrases::Generic {

using InGameEvents::CustomizationItemDressedEvent;

CustomizationPhrasesManager::CustomizationPhrasesManager(float chance, std::shared_ptr<QuorbelineInstance> instance,
                                                         Pool pool, std::shared_ptr<engine::SignalBus> signalBus,
                                                         std::shared_ptr<ICustomizationDefaults> customizationService)
    : PhrasesManagerWithPullByRandomProc(chance, std::move(instance), std::move(pool)),
      _signalBus(std::move(signalBus)),
      _customizationService(std::move(customizationService)) {}

void CustomizationPhrasesManager::Inject(engine::Injector& in) {
    // This replaces only the base part of the object; the bus and the defaults are resolved
    // separately.
    InjectPool(in);
    in.Resolve(_signalBus);
    in.TryResolve(_customizationService);
}

void CustomizationPhrasesManager::Initialize() {
    if (!_signalBus) return;
    _signalBus->Subscribe<CustomizationItemDressedEvent>(this, &CustomizationPhrasesManager::OnItemDressed);
    _subscribed = true;
}

void CustomizationPhrasesManager::OnItemDressed(const CustomizationItemDressedEvent& event) {
    // An event without an item dresses nothing.
    if (!event.item) return;
    // Without the defaults service, any item counts as new.
    const bool isDefault = _customizationService && _customizationService->IsDefaultItem(*event.item);
    // Once raised, the flag stays: a crown followed by a default item in the same frame still
    // gives an attempt.
    _isNewItemDressed = _isNewItemDressed || !isDefault;
}

void CustomizationPhrasesManager::LateTick() {
    if (!_isNewItemDressed) return;
    _isNewItemDressed = false;
    PlayPhrase();
}

void CustomizationPhrasesManager::Dispose() {
    // The flag is set only where a bus was at hand, and clearing it makes a second Dispose do
    // nothing.
    if (_subscribed)
        _signalBus->TryUnsubscribe<CustomizationItemDressedEvent>(this, &CustomizationPhrasesManager::OnItemDressed);
    _subscribed = false;
}

}  // namespace Game::Quorbeline::Audio::Phrases::Generic
