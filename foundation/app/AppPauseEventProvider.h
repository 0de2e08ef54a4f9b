#pragma once
// Hands the engine's pause changes (true: paused) to one handler. A scene component, so it can be made
// through the container like any other scene object.
#include <functional>
#include <utility>

#include "engine/core/App.h"
#include "engine/core/Component.h"

namespace Services::AppState {

class AppPauseEventProvider final : public engine::Component {
public:
    void SetAppPauseHandler(std::function<void(bool)> action) { _handler = std::move(action); }

    void Awake() override;
    void OnDestroy() override;

private:
    void HandlePause(bool pauseStatus);

    std::function<void(bool)> _handler;
    engine::App* _app = nullptr;
    engine::Callbacks<bool>::Id _pause = 0;
};

}  // namespace Services::AppState
