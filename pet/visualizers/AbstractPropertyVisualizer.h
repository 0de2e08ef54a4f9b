#pragma once
// Shows one need of the pet on its body. Idle until the pet is ready; then it shows the current level once
// (as a change from 0) and every later change of it.
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/di/IDisposable.h"
#include "engine/di/Injector.h"
#include "engine/signals/SignalBus.h"
#include "pet/instance/QuorbelineInstance.h"
#include "pet/instance/QuorbelineInstanceReady.h"
#include "pet/needs/IPropertiesService.h"
#include "pet/view/QuorbelineView.h"

namespace Game::Quorbeline::Visualizers {

template <class T>
class AbstractPropertyVisualizer : public engine::IDisposable {
public:
    AbstractPropertyVisualizer() = default;
    ~AbstractPropertyVisualizer() override { Unsubscribe(); }
    AbstractPropertyVisualizer(const AbstractPropertyVisualizer&) = delete;
    AbstractPropertyVisualizer& operator=(const AbstractPropertyVisualizer&) = delete;

    // Subclasses with dependencies of their own resolve them first and then call this one.
    virtual void Inject(engine::Injector& in) {
        in.Resolve(_quorbeline);
        in.Resolve(_propertiesService);
        in.Resolve(_signalBus);
        _signalBus->Subscribe<Signals::Generic::QuorbelineInstanceReady>(
            this, &AbstractPropertyVisualizer::HandleQuorbelineInstanceReady);
        _isSubscribed = true;
        // A pet that got ready before this visualizer was made fires no second signal.
        if (_quorbeline->View() && _quorbeline->StateMachine()) HandleQuorbelineInstanceReady();
    }

    void Dispose() override { Unsubscribe(); }

    bool IsStarted() const { return property != nullptr; }

protected:
    virtual void HandlePropertyLevelChange(float level, float oldLevel) = 0;

    std::shared_ptr<QuorbelineInstance> _quorbeline;
    std::shared_ptr<Game::Services::Properties::IPropertiesService> _propertiesService;
    std::shared_ptr<engine::SignalBus> _signalBus;
    std::shared_ptr<T> property;
    engine::Ref<View::QuorbelineView> view;

private:
    void HandleQuorbelineInstanceReady() {
        if (property) return;
        auto watched = _propertiesService->PropertiesSet().template Get<T>();
        if (!watched) {
            engine::Log::Error("a need visualizer found no such need on the pet; it shows nothing");
            return;
        }
        view = engine::Ref<View::QuorbelineView>(_quorbeline->View());
        property = std::move(watched);
        HandlePropertyLevelChange(property->Level().Value(), 0);
        property->Level().AddOnChangeListener({this, &AbstractPropertyVisualizer::OnLevelChange});
    }

    void OnLevelChange(float level, float oldLevel) { HandlePropertyLevelChange(level, oldLevel); }

    void Unsubscribe() {
        if (_isSubscribed && _signalBus)
            _signalBus->TryUnsubscribe<Signals::Generic::QuorbelineInstanceReady>(
                this, &AbstractPropertyVisualizer::HandleQuorbelineInstanceReady);
        _isSubscribed = false;
        if (property) property->Level().RemoveOnChangeListener({this, &AbstractPropertyVisualizer::OnLevelChange});
    }

    bool _isSubscribed = false;
};

}  // namespace Game::Quorbeline::Visualizers
