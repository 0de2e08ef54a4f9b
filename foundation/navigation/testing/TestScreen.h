/*
 * Stands between a navigator and the base screen class: the appear, disappear and active hooks are
 * traced, may then throw on request, and otherwise go on to the base. The two transitions can also
 * be held, which leaves their completion with the trace until a test runs it. Awake and OnDestroy
 * are only recorded.
 */
#pragma once
// A screen class for tests, on either navigator's base: it records its lifecycle into the injected trace
// under its object's name, and holds or fails the hooks the trace names.
//   using ModalA = Navigation::Testing::TestScreen<Navigation::QueueScreen, "Navigation.Testing.ModalA">;
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/di/Injector.h"
#include "foundation/navigation/ScreenTypeName.h"
#include "foundation/navigation/testing/FixedName.h"
#include "foundation/navigation/testing/NavigationTrace.h"
#include "foundation/navigation/testing/ScreenArgument.h"

namespace Navigation::Testing {

// The name is part of the type, so two aliases with different names are two distinct classes that
// a navigator can be asked for separately.
template <class TBase, FixedName Name>
class TestScreen : public TBase {
public:
    // The view points into the template argument itself, which has static storage, so it stays
    // valid for the whole run.
    static constexpr ScreenTypeName<TestScreen> TypeName{Name.View()};

    std::shared_ptr<NavigationTrace> trace;
    std::optional<std::string> argument;              // from a context decorator, if one ran
    std::shared_ptr<engine::Container> injectedFrom;  // kept, so tests can inspect a queue screen's one
    int awakeCount = 0;

    void Inject(engine::Injector& in) override {
        in.TryResolve(trace);
        ScreenArgument a;
        if (in.TryResolve(a)) argument = a.text;
        // Needs a container owned by a shared_ptr; shared_from_this throws otherwise.
        injectedFrom = in.GetContainer().shared_from_this();
    }

    void Awake() override {
        ++awakeCount;
        Record("Awake");
    }
    void OnDestroy() override { Record("OnDestroy"); }

    void OnAppear(std::function<void()> onComplete) override {
        Transition("OnAppear", std::move(onComplete),
                   [this](std::function<void()> done) { TBase::OnAppear(std::move(done)); });
    }
    void OnDisappear(std::function<void()> onComplete) override {
        Transition("OnDisappear", std::move(onComplete),
                   [this](std::function<void()> done) { TBase::OnDisappear(std::move(done)); });
    }
    void OnBecameActive() override {
        // Recorded first, so a hook made to fail still appears in the trace, and the base hook is
        // then not reached.
        Record("OnBecameActive");
        FailIfAsked("OnBecameActive");
        TBase::OnBecameActive();
    }
    void OnBecameInactive() override {
        Record("OnBecameInactive");
        FailIfAsked("OnBecameInactive");
        TBase::OnBecameInactive();
    }

private:
    // Builds the key used for the trace lines and for the held and throwing sets: object "A" and
    // hook "OnAppear" give "A.OnAppear", so a test picks one hook of one screen.
    std::string Hook(const char* hook) const { return this->GetGameObject()->GetName() + "." + hook; }
    void Record(const char* hook) {
        if (trace) trace->Add(Hook(hook));
    }
    void FailIfAsked(const char* hook) {
        if (trace && trace->throwing.contains(Hook(hook))) throw std::runtime_error(Hook(hook) + " failed");
    }
    template <class Base>
    void Transition(const char* hook, std::function<void()> onComplete, Base base) {
        Record(hook);
        FailIfAsked(hook);
        // A held transition skips the base hook altogether. With "A.OnAppear" held, the completion
        // waits in the trace until Complete("A.OnAppear") adds "-- A.OnAppear done" and calls it
        // directly.
        if (trace && trace->held.contains(Hook(hook)))
            trace->Hold(Hook(hook), std::move(onComplete));
        else
            base(std::move(onComplete));
    }
};

}  // namespace Navigation::Testing
