#pragma once
// Upgrades stored data before the saving service loads it, by the version the install started with.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/KeyValueStore.h"
#include "engine/di/Injector.h"
#include "engine/platform/IAppInfo.h"
#include "foundation/saving/migrations/Migration.h"

namespace Migrations {

class Migrator {
public:
    static constexpr std::string_view kInstallVersionKey = "INSTALL_VERTION";

    // The store and the app's version (the platform's app info).
    void Inject(engine::Injector& in);

    // With the session number just counted: the first session records the install version and migrates
    // nothing; later ones run each migration newer than the install version that has not run yet. A
    // migration that throws stops the run before its flag is set.
    void Run(int sessionNumber);

    // Three numbers joined by points from the first version-like run of digits: "1.2" gives "1.2.0",
    // "2.10.3 (45)" gives "2.10.3", no digits give "0.0.0".
    static std::string GetCorrectVersionString(std::string_view text);

private:
    // A migration's applied flag is an integer entry named after the migration's full class name.
    struct RegisteredMigration {
        std::string_view flagKey;
        std::shared_ptr<Migration> migration;
    };

    template <class M>
    void Register(std::shared_ptr<M> migration) {
        migrations.push_back({M::kFullName, std::move(migration)});
    }
    bool IsApplied(const RegisteredMigration& registered) const;
    void ApplyMigration(const RegisteredMigration& registered);

    std::vector<RegisteredMigration> migrations;
    std::shared_ptr<engine::KeyValueStore> _store;
    std::shared_ptr<engine::IAppInfo> _appInfo;
};

}  // namespace Migrations
