/*
 * Writes its object's name and the call into the injected trace, then throws if the test listed
 * that same entry as failing.
 */
#pragma once
// A component under a test screen that records the observer's appear and disappear calls.
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/di/Injector.h"
#include "foundation/navigation/observer/IReactOnScreenAppear.h"
#include "foundation/navigation/observer/IReactOnScreenDisappear.h"
#include "foundation/navigation/testing/NavigationTrace.h"

namespace Navigation::Testing {

class ScreenReactionRecorder final : public engine::Component,
                                     public IReactOnScreenAppear,
                                     public IReactOnScreenDisappear {
public:
    // The trace is optional: without one bound, the pointer stays null and Record neither writes
    // nor throws.
    void Inject(engine::Injector& in) override { in.TryResolve(trace_); }
    void OnAppear() override { Record("appear"); }
    void OnDisappear() override { Record("disappear"); }

private:
    void Record(const char* what) {
        if (!trace_) return;
        const std::string entry = GetGameObject()->GetName() + " " + what;
        // Added before the throw, so a failing call still shows in the trace. For an object named
        // "panel" the entry is "panel appear", with a space, which cannot be confused with a
        // screen's "panel.OnAppear" in the same throwing set.
        trace_->Add(entry);
        if (trace_->throwing.contains(entry)) throw std::runtime_error(entry + " failed");
    }
    std::shared_ptr<NavigationTrace> trace_;
};

}  // namespace Navigation::Testing
