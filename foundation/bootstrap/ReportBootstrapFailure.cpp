/*
 * Turns the exception of a failed start-up step into a log entry and a signal.
 */
#include "foundation/bootstrap/ReportBootstrapFailure.h"

#include "engine/core/Log.h"
#include "foundation/bootstrap/BootstrapFailedSignal.h"

namespace Services::Bootstrap {

void ReportBootstrapFailure(engine::SignalBus& bus, const std::string& sequence, const std::string& step,
                            std::exception_ptr error) {
    const std::string where = sequence + " step " + step;
    // Stays as the text when the thrown value is not a std::exception.
    std::string message = "unknown error";
    try {
        // Rethrown to learn its type, so error must not be null.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        engine::Log::Exception(where, e);
        message = e.what();
    } catch (...) {
        engine::Log::UnknownException(where);
    }
    bus.Fire(BootstrapFailedSignal{step, message});
}

}  // namespace Services::Bootstrap
