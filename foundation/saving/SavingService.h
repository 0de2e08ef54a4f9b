#pragma once
// Save packages: typed values kept as tagged JSON text in the "savedKeys" persistent dictionary, read once
// at bootstrap and all written back, then flushed, whenever the app loses focus. Every few seconds of play
// (the App's periodic save) the packages whose text changed are written too, for the store's flush that
// follows, so that a crash loses seconds of play.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/App.h"
#include "engine/core/Clock.h"
#include "engine/data/KeyValueStore.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/Injector.h"
#include "engine/signals/SignalBus.h"
#include "foundation/app/AppStateChangeSignal.h"
#include "foundation/saving/ISavingService.h"
#include "foundation/saving/SaveContainer.h"
#include "foundation/utils/persistent/PersistentStringDictionary.h"

namespace Services::Saving {

class SavingService : public ISavingService {
public:
    template <class T>
    using SaveContainer = Saving::SaveContainer<T>;

    // The container id of the registry of polymorphic record kinds; owners register theirs in it.
    static constexpr std::string_view kTypeRegistryId = "SavingService/TYPES";
    static constexpr std::string_view kPackagesPrefix = "savedKeys";

    SavingService() = default;
    ~SavingService() override;
    SavingService(const SavingService&) = delete;
    SavingService& operator=(const SavingService&) = delete;

    // The bus, the store and the type registry; the clock when bound, else the running App's (it gives the
    // offset of date-times kept in local time).
    void Inject(engine::Injector& in);

    void Bootstrap() override;
    void ReportDamaged(const std::string& packageKey, const std::string& why) override;

protected:
    std::shared_ptr<SaveContainerBase> GetPackageOfType(const std::string& packageKey,
                                                        const SavePackageType& type) override;

private:
    // A loaded package stays undecoded until an owner asks for it with its item type.
    struct Package {
        std::shared_ptr<SaveContainerBase> container;
        std::optional<nlohmann::json> stored;
        std::string storedText;
        std::string writtenText;  // what the store holds for it, as far as this service knows
    };

    void Save();
    // Writes each asked-for package whose text differs from the stored one (all of them when not
    // onlyChanged); no flush.
    void WritePackages(bool onlyChanged);
    void Load();
    void HandleAppStateChanged(const AppState::AppStateChangeSignal& signal);
    Package* Find(const std::string& packageKey);
    // A package whose entry the store holds though the key list lost its name.
    Package* RecoverUnlisted(const std::string& packageKey);
    Package LoadPackage(const std::string& key, std::string text);
    SaveJsonContext Context() const;
    void KeepUnreadable(const std::string& packageKey, std::string_view text);

    std::shared_ptr<engine::SignalBus> _signalBus;
    std::vector<std::pair<std::string, Package>> items;  // stored order first, then first request order
    bool isBootstrapComplete = false;
    engine::App* _periodicApp = nullptr;
    engine::Callbacks<>::Id _periodicSave = 0;
    std::unique_ptr<Utils::Persistent::PersistentStringDictionary> persistantJsons;

    std::shared_ptr<engine::KeyValueStore> _store;
    std::shared_ptr<engine::TypeRegistry> _types;
    std::shared_ptr<engine::IClock> _clock;
};

}  // namespace Services::Saving
