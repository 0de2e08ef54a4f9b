#pragma once
// Splits the single "Save" document of early versions into the saving service's packages.
#include <memory>
#include <string_view>

#include "engine/data/KeyValueStore.h"
#include "foundation/saving/migrations/Migration.h"

namespace Migrations::ConcreteMigrations {

class Migration210422 final : public Migration {
public:
    static constexpr std::string_view kFullName = "Migrations.ConcreteMigrations.Migration210422";
    static constexpr std::string_view kOldSaveKey = "Save";
    // Where an old document that could not be (fully) migrated is kept, under the backup prefix.
    static constexpr std::string_view kBackupName = "Save";

    explicit Migration210422(std::shared_ptr<engine::KeyValueStore> store);

    Version GetTargetVersion() const override { return Version{1, 2, 0}; }

    // The lists move over as they are stored (their records are read when their owners take the
    // packages); a missing list becomes a package with an empty item. An old document that is not a
    // JSON object, or holds a list of the wrong kind, is kept under a backup key, so the migration always
    // completes and never blocks the start-up.
    void Migrate() override;

private:
    std::shared_ptr<engine::KeyValueStore> _store;
};

}  // namespace Migrations::ConcreteMigrations
