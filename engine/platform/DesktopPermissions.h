#pragma once
// A desktop grants everything. The "permissions.microphone" setting ("denied" or "deniedNeverAskAgain")
// simulates a user who refuses the microphone: it reads Denied until asked, then the simulated answer.
#include <string>
#include <vector>

#include "engine/platform/IPermissions.h"

namespace engine {

class Settings;

class DesktopPermissions final : public IPermissions {
public:
    explicit DesktopPermissions(const Settings& settings);

    PermissionStatus Status(std::string_view permission) const override;
    // Answers at once.
    Task<PermissionStatus> Request(std::string_view permission) override;

    void SetMicrophoneAnswer(PermissionStatus answer);
    const std::vector<std::string>& Requests() const { return requests_; }

private:
    PermissionStatus answer_ = PermissionStatus::Granted;
    bool asked_ = false;
    std::vector<std::string> requests_;
};

}  // namespace engine
