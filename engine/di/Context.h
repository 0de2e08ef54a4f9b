#pragma once
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace engine {

// Owns a container and the installers that fill it. Start runs the installers in the order they were added
// (unless InstallBindings already did), then starts the container and, when an App runs, ticks it from the
// frame loop (after the components of each phase); Dispose, or destruction, detaches and disposes it.
class Context {
public:
    virtual ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    const std::shared_ptr<Container>& GetContainer() const { return container_; }

    // Created through the container at install time, so it is injected; extra arguments as for Instantiate.
    template <class I, class... A>
    void AddInstaller(A&&... extra) {
        static_assert(std::derived_from<I, Installer>,
                      "AddInstaller<I>(): I must derive from engine::Installer");
        AddStep([... args = std::forward<A>(extra)](Container& c) { c.Install<I>(args...); });
    }
    template <class I>
    requires std::derived_from<I, Installer>
    void AddInstaller(std::shared_ptr<I> installer) {
        if (!installer) throw DiError("AddInstaller: null installer");
        AddStep([installer](Container& c) { c.Install(*installer); });
    }

    void InstallBindings();
    void Start();
    void Tick() { container_->Tick(); }
    void FixedTick() { container_->FixedTick(); }
    void LateTick() { container_->LateTick(); }
    void Dispose();

protected:
    explicit Context(std::shared_ptr<Container> container);

private:
    void AddStep(std::function<void(Container&)> step);

    std::shared_ptr<Container> container_;
    void DetachFromApp();

    std::vector<std::function<void(Container&)>> steps_;
    bool installed_ = false;
    std::vector<std::uint64_t> ticks_;  // the running App's tick entries for this container
};

}  // namespace engine
