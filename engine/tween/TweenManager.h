#pragma once
// The per-App service that owns the running tweens and advances them once per frame, in the Update
// phase at TickOrder::Tweens (after components and task continuations), with the scaled frame delta
// or, for tweens set to it, the unscaled one. Tweens created while it runs start next frame; killed
// tweens are dropped at the end of its tick.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/App.h"

namespace engine {

class Object;
class TweenTimeline;

class TweenManager {
public:
    explicit TweenManager(App& app);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    static TweenManager& Of(App& app) { return app.Extension<TweenManager>(); }
    // The running App's; throws std::logic_error when no App runs.
    static TweenManager& Current() { return Of(App::Current()); }

    void Add(std::shared_ptr<TweenTimeline> tween);

    // Root tweens only: tweens inside a sequence live and die with it. Each returns how many it killed.
    int Kill(const Object* target, bool complete);
    int KillById(std::string_view id, bool complete);
    int KillAll(bool complete);
    bool IsTweening(const Object* target, bool alsoPlaying) const;
    int ActiveCount() const;

private:
    void Update();
    template <class Pred>
    int KillWhere(Pred pred, bool complete);

    App& app_;
    App::TickId tick_ = 0;
    std::vector<std::shared_ptr<TweenTimeline>> tweens_;
    std::vector<std::shared_ptr<TweenTimeline>> pending_;
    bool updating_ = false;
    std::uint64_t removalsSeen_ = 0;
};

}  // namespace engine
