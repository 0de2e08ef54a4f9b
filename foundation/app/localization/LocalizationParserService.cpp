#include "foundation/app/localization/LocalizationParserService.h"

#include "engine/core/Log.h"

namespace Services::Localization {

void LocalizationParserService::Bootstrap() {
    engine::Log::Info("Bootstrap called for LOCALIZATION");
}

}  // namespace Services::Localization
