#pragma once
#include "engine/async/Delay.h"
#include "engine/core/Cancellation.h"

namespace engine {

// Cancels the source from the Update task tick once the delay has passed (counted as Delay counts it);
// nothing happens if it was cancelled before. Linked sources come from CancellationSource::CreateLinked.
void CancelAfter(CancellationSource& source, float seconds, DelayType type = DelayType::Scaled);

}  // namespace engine
