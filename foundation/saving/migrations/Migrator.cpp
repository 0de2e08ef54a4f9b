/*
 * Decides at start-up which stored data needs upgrading. The first session only writes the install
 * version; later sessions read it back, compare it with each migration's target and run those
 * without a flag, in the order they were registered. Inject must come before Run, since it
 * supplies the store and fills the list.
 */
#include "foundation/saving/migrations/Migrator.h"

#include "engine/core/Log.h"
#include "engine/data/Encoding.h"
#include "foundation/saving/migrations/Migration210422.h"

namespace Migrations {

void Migrator::Inject(engine::Injector& in) {
    in.Resolve(_store);
    in.Resolve(_appInfo);
    // A second Inject would otherwise register the same migration twice.
    migrations.clear();
    Register(std::make_shared<ConcreteMigrations::Migration210422>(_store));
}

void Migrator::Run(int sessionNumber) {
    if (sessionNumber == 1) {
        _store->SetString(kInstallVersionKey, GetCorrectVersionString(_appInfo->Version()));
        return;
    }
    // An install without a recorded version counts as 0.0.0, older than a target such as 1.2.0, so
    // its migrations run.
    const std::string stored = _store->GetString(kInstallVersionKey, "0.0.0");
    const std::string normal = GetCorrectVersionString(stored);
    // Only this class writes the entry, so another form means damage; reading it normalised keeps the
    // start-up going, and migrations that already ran are skipped by their flags.
    if (normal != stored)
        engine::Log::Warning("The stored install version \"{}\" is read as {}", stored, normal);
    const Version installVersion = Version::Parse(normal);
    for (const auto& registered : migrations) {
        if (installVersion < registered.migration->GetTargetVersion() && !IsApplied(registered))
            ApplyMigration(registered);
    }
}

std::string Migrator::GetCorrectVersionString(std::string_view text) {
    std::string parts[3] = {"0", "0", "0"};
    if (const auto match = engine::Encoding::ExtractVersion(text)) {
        std::string_view rest = *match;
        for (auto& part : parts) {
            const auto point = rest.find('.');
            part = std::string(rest.substr(0, point));
            if (point == std::string_view::npos) break;
            rest.remove_prefix(point + 1);
        }
    }
    return parts[0] + "." + parts[1] + "." + parts[2];
}

bool Migrator::IsApplied(const RegisteredMigration& registered) const {
    return _store->GetInt(registered.flagKey, 0) == 1;
}

void Migrator::ApplyMigration(const RegisteredMigration& registered) {
    registered.migration->Migrate();
    // Set only after Migrate returns, so a migration must tolerate being started again after an
    // exception.
    _store->SetInt(registered.flagKey, 1);
}

}  // namespace Migrations
