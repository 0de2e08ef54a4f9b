/*
 * Waits in a detached coroutine, then cancels the source.
 */
#include "engine/async/CancelAfter.h"

#include "engine/async/Task.h"

namespace engine {
namespace {

Task<> CancelLater(CancellationSource source, float seconds, DelayType type) {
    // The wait listens to the same source, so an earlier Cancel ends this coroutine here.
    co_await Delay(seconds, type, Phase::Update, source.Token());
    source.Cancel();
}

}  // namespace

void CancelAfter(CancellationSource& source, float seconds, DelayType type) {
    detail::AmbientScope unbound{CancellationToken{}};
    CancelLater(source, seconds, type).Forget();
}

}  // namespace engine
