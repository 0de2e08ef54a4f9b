#pragma once
#include "foundation/saving/migrations/Version.h"

namespace Migrations {

// Upgrades data stored by versions older than its target version. Runs at most once per install.
class Migration {
public:
    virtual ~Migration() = default;
    virtual Version GetTargetVersion() const = 0;
    virtual void Migrate() = 0;
};

}  // namespace Migrations
