#pragma once
#include "engine/core/Clock.h"
#include "engine/data/TypeRegistry.h"

namespace Services::Saving {

// What writing and reading a package needs beyond the value: the allowed polymorphic kinds, and the local
// offset for date-times kept in local time.
struct SaveJsonContext {
    const engine::TypeRegistry& types;
    const engine::IClock& clock;
};

}  // namespace Services::Saving
