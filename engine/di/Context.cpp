#include "engine/di/Context.h"

#include "engine/core/App.h"

namespace engine {

Context::Context(std::shared_ptr<Container> container) : container_(std::move(container)) {}

Context::~Context() {
    DetachFromApp();
    container_->Dispose();
}

void Context::Dispose() {
    DetachFromApp();
    container_->Dispose();
}

void Context::DetachFromApp() {
    if (App* app = App::TryCurrent())
        for (auto id : ticks_) app->RemoveTick(id);
    ticks_.clear();
}

void Context::AddStep(std::function<void(Container&)> step) {
    if (installed_) throw DiError("AddInstaller: the context has already installed its bindings");
    steps_.push_back(std::move(step));
}

void Context::InstallBindings() {
    if (installed_) return;
    installed_ = true;
    for (const auto& step : steps_) step(*container_);
}

void Context::Start() {
    InstallBindings();
    container_->Start();
    if (App* app = App::TryCurrent(); app && ticks_.empty()) {
        std::weak_ptr<Container> weak = container_;
        auto run = [weak](void (Container::*fn)()) {
            return [weak, fn] {
                if (auto c = weak.lock()) ((*c).*fn)();
            };
        };
        ticks_.push_back(app->AddTick(Phase::Update, TickOrder::Tickables, run(&Container::Tick)));
        ticks_.push_back(app->AddTick(Phase::FixedUpdate, TickOrder::FixedTickables, run(&Container::FixedTick)));
        ticks_.push_back(app->AddTick(Phase::LateUpdate, TickOrder::LateTickables, run(&Container::LateTick)));
    }
}

}  // namespace engine
