/*
 * Runs screen hooks so that a throwing hook or a destroyed screen does not stop the navigation.
 * Appear and Disappear go through Transition, which passes the hook a run-once completion; the
 * other two have no completion and go straight to Guarded.
 */
#include "foundation/navigation/ScreenHooks.h"

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Navigation {
namespace {

std::string Where(const BaseScreen& screen, std::string_view hook) {
    const engine::GameObject* object = screen.GetGameObject();
    return fmt::format("screen \"{}\" {}", object ? object->GetName() : std::string("?"), hook);
}

template <class F>
bool Guarded(BaseScreen& screen, std::string_view hook, F&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& e) {
        engine::Log::Exception(Where(screen, hook), e);
    } catch (...) {
        engine::Log::UnknownException(Where(screen, hook));
    }
    return false;
}

// Copies of the returned function share one slot, so whichever copy is called first uses up the
// completion for all of them.
std::function<void()> Once(std::function<void()> fn) {
    auto slot = std::make_shared<std::function<void()>>(std::move(fn));
    return [slot] {
        // Emptied before the call, so a completion that leads back here finds nothing to run.
        auto f = std::move(*slot);
        *slot = nullptr;
        if (f) f();
    };
}

void Transition(BaseScreen* screen, std::function<void()> onComplete, std::string_view hook,
                void (BaseScreen::*call)(std::function<void()>)) {
    auto done = Once(std::move(onComplete));
    if (!screen || screen->IsDestroyed()) {
        done();
        return;
    }
    // A hook may complete and then throw; the second done() then does nothing.
    if (!Guarded(*screen, hook, [&] { (screen->*call)(done); })) done();
}

}  // namespace

void ScreenHooks::Appear(BaseScreen* screen, std::function<void()> onComplete) {
    Transition(screen, std::move(onComplete), "OnAppear", &BaseScreen::OnAppear);
}

void ScreenHooks::Disappear(BaseScreen* screen, std::function<void()> onComplete) {
    Transition(screen, std::move(onComplete), "OnDisappear", &BaseScreen::OnDisappear);
}

void ScreenHooks::BecameActive(BaseScreen* screen) {
    if (screen && !screen->IsDestroyed())
        Guarded(*screen, "OnBecameActive", [&] { screen->OnBecameActive(); });
}

void ScreenHooks::BecameInactive(BaseScreen* screen) {
    if (screen && !screen->IsDestroyed())
        Guarded(*screen, "OnBecameInactive", [&] { screen->OnBecameInactive(); });
}

}  // namespace Navigation
