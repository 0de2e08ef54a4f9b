#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/async/CompletionSource.h"
#include "engine/async/Task.h"
#include "engine/di/Injector.h"
#include "engine/platform/IPermissions.h"
#include "foundation/utils/persistent/PersistentBoolDictionary.h"

namespace Utils::Permissions {

// Asks the platform for one runtime permission and remembers, across launches, a refusal with "never ask
// again". One requester serves one request (its answer is never reset): make a new one for each, with
// Container::Instantiate.
class AndroidPermissionRequester {
public:
    static constexpr std::string_view kNeverAskAgainPrefix = "ANDROID_PERMISSIONS_NEVER_ASK_AGAIN";

    // The key-value store and the platform's permissions.
    void Inject(engine::Injector& in);

    bool IsNeverAskAgain(std::string_view permission) const;
    // True at once when already granted; otherwise the answer of the system dialog, however long it takes.
    engine::Task<bool> GrantPermission(std::string permission);

private:
    void HandlePermissionGranted(std::string_view permissionName);
    void HandelPermissionDenied(std::string_view permissionName);
    void HandlePermissionDeniedAndDontAskAgain(std::string_view permissionName);

    std::shared_ptr<engine::IPermissions> _permissions;
    engine::CompletionSource<bool> _permissionRequestTCS;
    std::optional<Persistent::PersistentBoolDictionary> _permissionNeverAskAgain;
};

}  // namespace Utils::Permissions
