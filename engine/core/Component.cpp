/*
 * Applies changes to a component's enabled flag and delivers the matching OnEnable or OnDisable.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

Transform* Component::GetTransform() const { return gameObject_ ? gameObject_->GetTransform() : nullptr; }

bool Component::IsActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->ActiveInHierarchy() && !IsDestroyed();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // On an inactive object only the flag changes, with no callback.
    if (!gameObject_ || !gameObject_->ActiveInHierarchy() || IsDestroyed()) return;
    auto& world = World::Current();
    try {
        if (enabled && !enabledCalled_) {
            // Set before the call, so an OnEnable that disables its own component still gets the
            // matching OnDisable.
            enabledCalled_ = true;
            OnEnable();
            if (!started_) world.QueueStart(this);
        } else if (!enabled && enabledCalled_) {
            enabledCalled_ = false;
            OnDisable();
        }
    } catch (const std::exception& e) {
        Log::Exception(enabled ? "OnEnable" : "OnDisable", e);
    }
}

}  // namespace engine
