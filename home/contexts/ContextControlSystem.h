#pragma once
// Keeps the home scene's top-level contexts and the current one, switches by index, step or type, and
// hands the switch to the context's instance, whose command shows its screen and scenes. Its class-wide
// events are header-only, so that the foundation, below this library, can listen.
#include <memory>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/core/Cancellation.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/signals/SignalSubscription.h"
#include "foundation/utils/events/InvokableEvent.h"
#include "home/contexts/ContextChangeEventInfo.h"
#include "home/contexts/ContextControlSystemSettings.h"

namespace engine {
class Container;
class Injector;
class SignalBus;
}  // namespace engine

namespace Game::Services::Properties {
class IPropertiesService;
}

namespace UI::Scenes::Quorbeline::Components::BottomPanel::Signals {
struct TopLevelContextChangeRequestSignal;
}

namespace Game::Contexts::ContextController {

class ContextControlSystem final : public engine::IInitializable, public engine::IDisposable {
public:
    static constexpr std::string_view INITIAL_CONTEXT_ID = "ContextControlSystem/INITIAL_CONTEXT_ID";

    static Utils::Events::Event<ContextChangeEventInfo>& OnContextChanged() { return _onContextChanged; }
    static Utils::Events::Event<>& OnContextActivated() { return _onContextActivated; }
    // For tests of listeners outside the home scene.
    static void RaiseContextChanged(const ContextChangeEventInfo& info) { _onContextChanged.Invoke(info); }

    // The settings, the container it was made in, the signal bus, the properties service, and the first
    // context under INITIAL_CONTEXT_ID (None when not bound).
    void Inject(engine::Injector& in);
    void Initialize() override;
    void Dispose() override;

    // Waits one frame update first: the scene's objects wake after its container has started.
    engine::Task<> ActivateDefault();
    engine::Task<> ChangeContext(int newContextIndex, bool isByUi);
    engine::Task<> ActivateNextContext() { return ChangeContext(_currentIndex + 1, true); }
    engine::Task<> ActivatePrevContext() { return ChangeContext(_currentIndex - 1, true); }
    // A type not in the list changes nothing.
    engine::Task<> ActivateSpecificContext(ContextType type, bool byUi);
    engine::Task<> ActivateSpecificContext(int contextIndex, bool byUi) { return ChangeContext(contextIndex, byUi); }
    // The player did the current context's activity.
    void ActivateContext();

    bool IsNextAvailable() const;
    bool IsPrevAvailable() const;
    bool IsContextIndexInRange(int pageIndex) const;
    std::shared_ptr<Game::Properties::AbstractProperty> GetPropertyByContextType(ContextType contextType) const;

    const ContextControlSystemSettings& Settings() const { return *_settings; }
    ContextsInstances::ContextInstance* CurrentContext() const { return _currentContext.get(); }
    int CurrentIndex() const { return _currentIndex; }
    const std::shared_ptr<Game::Properties::AbstractProperty>& Property() const { return _property; }
    bool IsContextActivated() const { return _isContextActivated; }

private:
    int IndexOf(ContextType type) const;
    void SetCurrent(int index);
    engine::Task<> RunCurrent(bool isActivated);
    void HandleTopLevelContextChangeRequest(
        const UI::Scenes::Quorbeline::Components::BottomPanel::Signals::TopLevelContextChangeRequestSignal& signalInfo);

    static inline Utils::Events::InvokableEvent<ContextChangeEventInfo> _onContextChanged;
    static inline Utils::Events::InvokableEvent<> _onContextActivated;

    std::shared_ptr<ContextControlSystemSettings> _settings;
    std::weak_ptr<engine::Container> _diContainer;
    std::shared_ptr<engine::SignalBus> _signalBus;
    std::shared_ptr<Game::Services::Properties::IPropertiesService> _propertiesService;
    ContextType _initialContext = ContextType::None;
    std::shared_ptr<ContextsInstances::ContextInstance> _currentContext;
    int _currentIndex = -1;
    std::shared_ptr<Game::Properties::AbstractProperty> _property;
    bool _isContextActivated = false;
    engine::SignalSubscription _requestSubscription;
    engine::CancellationSource _lifetime;
};

}  // namespace Game::Contexts::ContextController
