#pragma once
// Hands the engine's "the app is quitting" to one handler. A scene component, so it can be made through the
// container like any other scene object.
#include <functional>
#include <utility>

#include "engine/core/App.h"
#include "engine/core/Component.h"

namespace Services::AppState {

class AppQuitEventProvider final : public engine::Component {
public:
    void SetAppQuitHandler(std::function<void()> action) { _handler = std::move(action); }

    void Awake() override;
    void OnDestroy() override;

private:
    void HandleQuitting();

    std::function<void()> _handler;
    engine::App* _app = nullptr;
    engine::Callbacks<>::Id _quitting = 0;
};

}  // namespace Services::AppState
