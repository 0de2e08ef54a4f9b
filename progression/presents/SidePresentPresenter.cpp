/*
 * Calls Show on the side present for each PresentAssignedSignal, from Initialize until
 * destruction.
 */
#include "progression/presents/SidePresentPresenter.h"

#include "engine/signals/Signals.h"
#include "progression/presents/PresentAssignedSignal.h"
#include "progression/presents/SidePresent.h"

namespace Game::Services::Presents {

SidePresentPresenter::~SidePresentPresenter() {
    // Without Initialize there is no subscription to remove, and _signalBus may still be null.
    if (_subscribed) _signalBus->TryUnsubscribe<PresentAssignedSignal>(this, &SidePresentPresenter::HandlePresentAssigned);
}

void SidePresentPresenter::Inject(engine::Injector& in) {
    in.Resolve(_signalBus);
    std::shared_ptr<SidePresent> view;
    in.Resolve(view);
    // Kept weakly, so a signal that arrives after the view is gone does nothing.
    _view = view;
}

void SidePresentPresenter::Initialize() {
    _signalBus->Subscribe<PresentAssignedSignal>(this, &SidePresentPresenter::HandlePresentAssigned);
    _subscribed = true;
}

void SidePresentPresenter::HandlePresentAssigned() {
    if (auto view = _view.lock()) view->Show();
}

}  // namespace Game::Services::Presents
