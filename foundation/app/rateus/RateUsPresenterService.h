#pragma once
#include "engine/di/IDisposable.h"

namespace Services::RateUs {

// Decides when the rate-us modal is queued. It counts nothing yet, so the modal never comes.
class RateUsPresenterService final : public engine::IDisposable {
public:
    void Dispose() override {}
};

}  // namespace Services::RateUs
