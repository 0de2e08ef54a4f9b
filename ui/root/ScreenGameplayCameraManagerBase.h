#pragma once
// Switches a scene's camera off while the player looks at a screen that hides the scene, and on again when
// the scene's own screen T comes back: on the main screen the camera renders exactly while the tab shown
// is a T; over the main screen it goes off under the listed root screens and keeps its state under any
// other. Lives in the scene's container, so each load of the scene starts a new one with the camera on.
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateDisposable.h"
#include "engine/render/Camera.h"
#include "foundation/navigation/NavigationEvent.h"
#include "foundation/navigation/ScreenRequest.h"
#include "foundation/navigation/StackNavigator.h"
#include "foundation/navigation/StackScreen.h"
#include "ui/main/MainScreen.h"

namespace UI::Root::ScreensNavigator {

template <class T>
class ScreenGameplayCameraManagerBase : public engine::IInitializable, public engine::ILateDisposable {
public:
    void Initialize() override {
        Navigation::StackNavigator* root = MainStackNavigator();
        if (!root) return;
        root->GetEventsProvider().AddOnActiveScreenChangeListener(
            {this, &ScreenGameplayCameraManagerBase::HandleRootScreenChange});
        _isListeningToRoot = true;
        if (auto* main = dynamic_cast<Screens::Main::MainScreen*>(root->GetCurrent())) ListenToMainScreen(*main);
    }

    void LateDispose() override {
        if (Navigation::StackNavigator* root = MainStackNavigator(); root && _isListeningToRoot)
            root->GetEventsProvider().RemoveOnActiveScreenChangeListener(
                {this, &ScreenGameplayCameraManagerBase::HandleRootScreenChange});
        _isListeningToRoot = false;
        StopListeningToTabs();
    }

    bool IsCameraActive() const { return _isCameraActive; }

protected:
    // The screens by their requests, so that a higher folder's screen can be listed by its key.
    virtual std::vector<Navigation::ScreenRequest<Navigation::StackScreen>> ScreensToDeactivateCamera() const = 0;
    // Null: nothing to follow, the camera stays as it is.
    virtual Navigation::StackNavigator* MainStackNavigator() const = 0;
    virtual engine::Camera* Camera() const = 0;

private:
    using TabEvent = Navigation::NavigationEvent<Navigation::StackScreen>;

    void HandleRootScreenChange(const TabEvent&) {
        Navigation::StackScreen* current = MainStackNavigator()->GetCurrent();
        if (auto* main = dynamic_cast<Screens::Main::MainScreen*>(current)) {
            ListenToMainScreen(*main);
            ApplyTabRule();
            return;
        }
        if (dynamic_cast<T*>(current)) {
            if (!_isCameraActive) SetCameraActive(true);
            return;
        }
        StopListeningToTabs();
        if (!current) return;
        const auto hiding = ScreensToDeactivateCamera();
        if (std::any_of(hiding.begin(), hiding.end(), [current](const auto& r) { return r.isInstance(*current); }) &&
            _isCameraActive)
            SetCameraActive(false);
    }

    void HandleTabScreenChange(const TabEvent&) { ApplyTabRule(); }

    void ApplyTabRule() {
        Screens::Main::MainScreen* main = _mainScreen.Get();
        if (!main) {
            SetCameraActive(false);
            return;
        }
        const std::shared_ptr<Navigation::StackNavigator>& tabs = main->TabNavigator();
        Navigation::StackScreen* shown = tabs ? tabs->GetCurrent() : nullptr;
        if (!shown) return;
        SetCameraActive(dynamic_cast<T*>(shown) != nullptr);
    }

    void ListenToMainScreen(Screens::Main::MainScreen& main) {
        StopListeningToTabs();
        _mainScreen = &main;
        if (const std::shared_ptr<Navigation::StackNavigator>& tabs = main.TabNavigator()) {
            tabs->GetEventsProvider().AddOnActiveScreenChangeListener(
                {this, &ScreenGameplayCameraManagerBase::HandleTabScreenChange});
            _tabNavigator = tabs;
        }
    }

    void StopListeningToTabs() {
        if (std::shared_ptr<Navigation::StackNavigator> tabs = _tabNavigator.lock())
            tabs->GetEventsProvider().RemoveOnActiveScreenChangeListener(
                {this, &ScreenGameplayCameraManagerBase::HandleTabScreenChange});
        _tabNavigator.reset();
    }

    void SetCameraActive(bool active) {
        if (engine::Camera* camera = Camera()) camera->GetGameObject()->SetActive(active);
        _isCameraActive = active;
    }

    engine::Ref<Screens::Main::MainScreen> _mainScreen;
    std::weak_ptr<Navigation::StackNavigator> _tabNavigator;
    bool _isCameraActive = true;
    bool _isListeningToRoot = false;
};

}  // namespace UI::Root::ScreensNavigator
