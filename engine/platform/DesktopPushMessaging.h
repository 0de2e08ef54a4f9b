#pragma once
// No push service on a desktop: a fixed fake token only when the "push.enabled" setting is on.
// Messages arrive only when a test delivers one.
#include <optional>
#include <string>

#include "engine/platform/IPushMessaging.h"

namespace engine {

class Settings;

class DesktopPushMessaging final : public IPushMessaging {
public:
    static constexpr const char* FakeToken = "desktop-fake-push-token";

    explicit DesktopPushMessaging(const Settings& settings);
    void Initialize() override;
    std::optional<std::string> Token() const override { return token_; }
    void Deliver(const PushMessage& message) { OnMessageReceived.Invoke(message); }

private:
    bool enabled_;
    std::optional<std::string> token_;
};

}  // namespace engine
