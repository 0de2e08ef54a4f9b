/*
 * Chooses between the bundled and the stored document anew at each call, so after a successful
 * fetch the next Activate uses the stored one.
 */
#include "sdk/config/varnoth/VarnothClient.h"

#include <string>

#include "engine/core/Cancellation.h"
#include "engine/core/Log.h"
#include "sdk/config/varnoth/Varnoth.h"
#include "sdk/config/varnoth/VarnothStorage.h"

namespace TirvelSdk {

void VarnothClient::Initialize() {
    Varnoth::Initialize();
}

bool VarnothClient::UsesBundled() const {
    return bundled_ && bundled_->Document() && !VarnothStorage::HasStoredDocument();
}

engine::Task<> VarnothClient::FetchConfig(int cacheDuration) {
    if (!UsesBundled()) {
        co_await Varnoth::FetchConfig(cacheDuration);
        co_return;
    }
    try {
        co_await Varnoth::FetchConfig(cacheDuration);
    } catch (const engine::OperationCanceledException&) {
        throw;
    } catch (const std::exception& e) {
        // The empty cache is recognised by its text, since it is thrown as a plain
        // std::runtime_error. Only that failure is acceptable with a bundled document at hand;
        // others go on to the caller.
        if (std::string(e.what()) != Varnoth::kEmptyCacheMessage) throw;
        engine::Log::Info("No remote configuration was ever fetched; the bundled one stands in");
    }
}

engine::Task<std::shared_ptr<const IVarnothConfig>> VarnothClient::Activate() {
    if (UsesBundled()) co_return co_await Varnoth::ActivateDocument(*bundled_->Document());
    co_return co_await Varnoth::Activate();
}

}  // namespace TirvelSdk
