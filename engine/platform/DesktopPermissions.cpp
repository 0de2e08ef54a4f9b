/*
 * Simulates a user's answer to the microphone prompt: the setting picks answer_, Request marks the
 * prompt as asked, and Status combines the two. Other permissions read as granted.
 */
#include "engine/platform/DesktopPermissions.h"

#include "engine/core/Log.h"
#include "engine/data/Settings.h"

namespace engine {

DesktopPermissions::DesktopPermissions(const Settings& settings) {
    const std::string value = settings.GetString("permissions.microphone", "granted");
    if (value == "denied")
        answer_ = PermissionStatus::Denied;
    else if (value == "deniedNeverAskAgain")
        answer_ = PermissionStatus::DeniedNeverAskAgain;
    else if (value != "granted")
        Log::Warning(
            "setting \"permissions.microphone\" is not granted, denied or deniedNeverAskAgain; granting");
}

void DesktopPermissions::SetMicrophoneAnswer(PermissionStatus answer) {
    answer_ = answer;
    // A new answer counts as not yet asked, so a refusal reads Denied until the next Request.
    asked_ = false;
}

PermissionStatus DesktopPermissions::Status(std::string_view permission) const {
    if (permission != Microphone || answer_ == PermissionStatus::Granted) return PermissionStatus::Granted;
    return asked_ ? answer_ : PermissionStatus::Denied;
}

Task<PermissionStatus> DesktopPermissions::Request(std::string_view permission) {
    requests_.emplace_back(permission);
    // Set before Status is called, or the first request under deniedNeverAskAgain would answer
    // plain Denied.
    if (permission == Microphone) asked_ = true;
    return Task<PermissionStatus>::FromResult(Status(permission));
}

}  // namespace engine
