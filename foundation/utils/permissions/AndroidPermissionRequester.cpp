/*
 * Answers whether a permission is granted, asking the platform only when its status is not already
 * Granted. GrantPermission awaits the platform's answer and passes it to one of three handlers;
 * each completes the same completion source, which the coroutine then awaits for its own result.
 * Inject has to run first, since it supplies the platform and builds the dictionary of refusals.
 */
#include "foundation/utils/permissions/AndroidPermissionRequester.h"

#include "engine/data/KeyValueStore.h"

namespace Utils::Permissions {

void AndroidPermissionRequester::Inject(engine::Injector& in) {
    std::shared_ptr<engine::KeyValueStore> store;
    in.Resolve(store);
    // Built here because it needs the store; until then the optional is empty and must not be
    // dereferenced.
    _permissionNeverAskAgain.emplace(std::move(store), std::string(kNeverAskAgainPrefix));
    in.Resolve(_permissions);
}

bool AndroidPermissionRequester::IsNeverAskAgain(std::string_view permission) const {
    return _permissionNeverAskAgain->Get(permission, false);
}

engine::Task<bool> AndroidPermissionRequester::GrantPermission(std::string permission) {
    if (_permissions->Status(permission) == engine::PermissionStatus::Granted) co_return true;
    // Named first: g++ 12 miscompiles a co_await in a switch condition (the frame is freed too early).
    const engine::PermissionStatus answer = co_await _permissions->Request(permission);
    switch (answer) {
        case engine::PermissionStatus::Granted:
            HandlePermissionGranted(permission);
            break;
        case engine::PermissionStatus::Denied:
            HandelPermissionDenied(permission);
            break;
        case engine::PermissionStatus::DeniedNeverAskAgain:
            HandlePermissionDeniedAndDontAskAgain(permission);
            break;
    }
    co_return co_await _permissionRequestTCS.GetTask();
}

void AndroidPermissionRequester::HandlePermissionGranted(std::string_view) {
    _permissionRequestTCS.TrySetResult(true);
}

void AndroidPermissionRequester::HandelPermissionDenied(std::string_view) {
    _permissionRequestTCS.TrySetResult(false);
}

void AndroidPermissionRequester::HandlePermissionDeniedAndDontAskAgain(std::string_view permissionName) {
    // Written before the result is set, so whoever gets the answer can already read the flag.
    _permissionNeverAskAgain->Set(permissionName, true);
    _permissionRequestTCS.TrySetResult(false);
}

}  // namespace Utils::Permissions
