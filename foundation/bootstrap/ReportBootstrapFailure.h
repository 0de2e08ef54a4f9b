#pragma once
// How every start-up sequence reports a step that threw: logged with the sequence and step names, then
// announced with BootstrapFailedSignal so the splash can say which step failed.
#include <exception>
#include <string>

#include "engine/signals/SignalBus.h"

namespace Services::Bootstrap {

void ReportBootstrapFailure(engine::SignalBus& bus, const std::string& sequence, const std::string& step,
                            std::exception_ptr error);

}  // namespace Services::Bootstrap
