/*
 * NonLazy makes the container build the one shared LocalizationParserService even when no other
 * object asks for it.
 */
#include "foundation/app/localization/LocalizationParserServiceInstaller.h"

#include "foundation/app/localization/LocalizationParserService.h"

namespace Services::Localization {

void LocalizationParserServiceInstaller::InstallBindings(engine::Container& container) {
    container.Bind<LocalizationParserService>().AsSingle().NonLazy();
}

}  // namespace Services::Localization
