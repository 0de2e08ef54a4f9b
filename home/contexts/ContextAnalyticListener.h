/*
 * Declares a listener that is active between Initialize and Dispose. Forward declarations spare
 * its includers the analytics, store and dictionary headers.
 */
#pragma once
// Counts the switches the player asks for, per context and across sessions, and reports each one.
#include <memory>

#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "home/contexts/ContextChangeEventInfo.h"

namespace engine {
class Injector;
class KeyValueStore;
}  // namespace engine

namespace Services::Analytics {
class IAnalyticsService;
}

namespace Utils::Persistent {
class PersistentIntDictionary;
}

namespace Game::Contexts::ContextController {

class ContextAnalyticListener final : public engine::IInitializable, public engine::IDisposable {
public:
    // Identifies the saved counters in the store, so another value would leave the existing counts
    // behind.
    static constexpr const char* kDictionaryName = "numberOfContextChange";

    ContextAnalyticListener();
    ~ContextAnalyticListener() override;

    void Inject(engine::Injector& in);
    void Initialize() override;
    void Dispose() override;

private:
    // Returns at once for changes not flagged IsChangedByButtons, which are neither counted nor
    // reported.
    void HandleContextChanged(const ContextChangeEventInfo& info);

    std::shared_ptr<::Services::Analytics::IAnalyticsService> _analyticsService;
    std::shared_ptr<engine::KeyValueStore> _store;
    // Null until Initialize creates it, since it needs the store that Inject resolves.
    std::unique_ptr<Utils::Persistent::PersistentIntDictionary> _numberOfContextChange;
};

}  // namespace Game::Contexts::ContextController
