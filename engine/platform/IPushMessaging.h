#pragma once
// Remote push messages: a registration token, then messages.
#include <map>
#include <optional>
#include <string>

#include "engine/core/Callbacks.h"

namespace engine {

struct PushMessage {
    std::string messageId;
    std::string title;
    std::string body;
    std::map<std::string, std::string> data;
    // The user tapped the message's notification, which opened the app; otherwise it merely arrived.
    bool notificationOpened = false;
};

class IPushMessaging {
public:
    virtual ~IPushMessaging() = default;
    // Raises OnTokenReceived when a token is issued.
    virtual void Initialize() = 0;
    virtual std::optional<std::string> Token() const = 0;

    Callbacks<const std::string&> OnTokenReceived;
    Callbacks<const PushMessage&> OnMessageReceived;
};

}  // namespace engine
