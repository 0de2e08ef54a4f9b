/*
 * Turns pointer downs and ups into the start and end of an interaction. A lift starts a routine
 * that waits out the timeout and can be stopped in two ways: by its own source, which the next
 * touch cancels, or by the lifetime source, which teardown cancels. Inject has to run before
 * Initialize, which needs the input service to add the listeners.
 */
#include "tutorial/machinery/TutorialUserInteractionProvider.h"

#include <string>

#include "engine/async/Delay.h"
#include "engine/async/Routines.h"
#include "engine/async/Task.h"
#include "engine/di/Container.h"

namespace Game::Tutorial {

using ::Services::Input::IInputService;
using ::Services::Input::InputPointer;

void TutorialUserInteractionProvider::Install(engine::Container& container, std::optional<float> timeout) {
    if (timeout)
        container.BindValue<float>(*timeout)
            .WithId(std::string(TIMEOUT_DI_ID))
            .WhenInjectedInto<TutorialUserInteractionProvider>();
    container.Bind<TutorialUserInteractionProvider, engine::IInitializable, engine::ILateDisposable>()
        .To<TutorialUserInteractionProvider>()
        .AsSingle()
        .NonLazy();
}

void TutorialUserInteractionProvider::Inject(engine::Injector& in) {
    in.Resolve(_inputService);
    // Without a bound timeout the field keeps its default of 3 seconds.
    in.TryResolveId(_interactionTimeout, TIMEOUT_DI_ID);
}

void TutorialUserInteractionProvider::Initialize() {
    _inputService->AddPointerDownListener(IInputService::PointerListener(this, &TutorialUserInteractionProvider::HandlePointerDown));
    _inputService->AddPointerUpListener(IInputService::PointerListener(this, &TutorialUserInteractionProvider::HandlePointerUp));
    _listening = true;
}

void TutorialUserInteractionProvider::LateDispose() {
    _lifetime.Cancel();
    // LateDispose can run twice, from the container and then from the destructor. The flag makes
    // the second run harmless and keeps a provider that was never initialized from reaching for
    // its input service.
    if (!_listening) return;
    _listening = false;
    _inputService->RemovePointerDownListener(IInputService::PointerListener(this, &TutorialUserInteractionProvider::HandlePointerDown));
    _inputService->RemovePointerUpListener(IInputService::PointerListener(this, &TutorialUserInteractionProvider::HandlePointerUp));
}

TutorialUserInteractionProvider::~TutorialUserInteractionProvider() { LateDispose(); }

void TutorialUserInteractionProvider::HandlePointerDown(InputPointer) {
    // Stops the pending end, if there is one. The start event is raised either way, so a second
    // finger put down raises it again.
    if (_cancellationTokenSource) {
        _cancellationTokenSource->Cancel();
        _cancellationTokenSource.reset();
    }
    _onInteractionStart.Invoke();
}

void TutorialUserInteractionProvider::HandlePointerUp(InputPointer) {
    // An earlier lift's timer is replaced, not cancelled: with two fingers lifted one after the other, the
    // next touch stops only the later timer.
    auto source = std::make_shared<engine::CancellationSource>();
    _cancellationTokenSource = source;
    // Converted to whole milliseconds, dropping any fraction: 0.3 gives 300.
    const int milliseconds = static_cast<int>(_interactionTimeout * 1000.0f);
    // The lambda holds its own share of the source, which keeps it alive after a later lift has
    // replaced the member.
    engine::Routines::Start(_lifetime.Token(), [this, source, milliseconds]() -> engine::Task<> {
        co_await engine::DelayMs(milliseconds, engine::DelayType::Scaled, engine::Phase::Update, source->Token());
        _onInteractionEnd.Invoke();
    }).Forget();
}

}  // namespace Game::Tutorial
