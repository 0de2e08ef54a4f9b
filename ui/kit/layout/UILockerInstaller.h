#pragma once
// Binds the scene's one locker. CreateRootLocker makes it on a canvas of its own, just under the alerts,
// so a raised locker stops touches to screens and modals while alerts stay usable.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/Installer.h"

namespace engine {
class Transform;
}

namespace UI::Kit::Layout {

class UILocker;

class UILockerInstaller final : public engine::Component, public engine::Installer {
public:
    // A stretched, invisible raycast target on a canvas of that sorting order, switched off.
    static UILockerInstaller* CreateRootLocker(int sortingOrder, engine::Transform* parent = nullptr);

    void SetLocker(UILocker* locker);
    UILocker* GetLocker() const;
    void InstallBindings(engine::Container& container) override;

private:
    engine::Ref<UILocker> _locker;
};

}  // namespace UI::Kit::Layout
