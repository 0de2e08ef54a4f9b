/*
 * Initialize hands out the token at most once per object; further calls return early.
 */
#include "engine/platform/DesktopPushMessaging.h"

#include "engine/data/Settings.h"

namespace engine {

DesktopPushMessaging::DesktopPushMessaging(const Settings& settings)
    : enabled_(settings.GetBool("push.enabled")) {}

void DesktopPushMessaging::Initialize() {
    if (!enabled_ || token_) return;
    // Stored first, so a handler calling Token() finds it.
    token_ = FakeToken;
    OnTokenReceived.Invoke(*token_);
}

}  // namespace engine
