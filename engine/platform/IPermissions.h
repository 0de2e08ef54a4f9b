#pragma once
// Runtime permissions, named as the phone OS names them.
#include <string_view>

#include "engine/async/Task.h"

namespace engine {

enum class PermissionStatus { Granted, Denied, DeniedNeverAskAgain };

class IPermissions {
public:
    static constexpr std::string_view Microphone = "android.permission.RECORD_AUDIO";

    virtual ~IPermissions() = default;
    virtual PermissionStatus Status(std::string_view permission) const = 0;
    // Asks the user (a system dialog on a phone) and returns the answer.
    virtual Task<PermissionStatus> Request(std::string_view permission) = 0;
    bool HasMicrophone() const { return Status(Microphone) == PermissionStatus::Granted; }
};

}  // namespace engine
