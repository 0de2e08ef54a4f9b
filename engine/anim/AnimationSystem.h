#pragma once
// The animation of one App (App::Extension<AnimationSystem>()): the enabled Animators and Animations,
// updated once a frame in Phase::Update at kTickOrder, animators first, each in the order it was
// enabled. One that throws is logged and the others still run.
#include <vector>

#include "engine/core/App.h"

namespace engine {

class Animation;
class Animator;

class AnimationSystem {
public:
    static constexpr int kTickOrder = TickOrder::Components + 50;

    explicit AnimationSystem(App& app);
    ~AnimationSystem();
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    static AnimationSystem& Of(App& app) { return app.Extension<AnimationSystem>(); }

    // Registers the animation loaders with the App's asset catalog, once.
    void EnsureLoaders();

    void Register(Animator* animator);
    void Unregister(Animator* animator);
    void Register(Animation* animation);
    void Unregister(Animation* animation);

    void Update();

private:
    template <class T>
    static void Remove(std::vector<T*>& list, T* item, bool iterating);

    App& app_;
    App::TickId tick_ = 0;
    std::vector<Animator*> animators_;
    std::vector<Animation*> animations_;
    bool iterating_ = false;
    bool loadersRegistered_ = false;
};

}  // namespace engine
