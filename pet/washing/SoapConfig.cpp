/*
 * Turns a soap's key into its name through a weakly held localization, locked for the length of
 * the call.
 */
#include "pet/washing/SoapConfig.h"

namespace Game::Services::Washing {

std::string SoapConfig::SoapName() const {
    const auto localization = _localization.lock();
    return localization ? localization->Get(_f.soapNameLocalizationKey) : _f.soapNameLocalizationKey;
}

}  // namespace Game::Services::Washing
