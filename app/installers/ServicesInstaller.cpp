/*
 * Gathers the installers of the app-wide services, so that a container gets them all by installing
 * this one. It binds nothing itself: each step runs another installer on the same container. No
 * arguments are passed along, so an installer listed here has to be one the container can make by
 * itself.
 */
#include "app/installers/ServicesInstaller.h"

#include "ads/offers/OffersServiceInstaller.h"
#include "ads/service/AdsServicesInstaller.h"
#include "app/installers/AnalyticsServiceInstaller.h"
#include "app/installers/RemoteConfigServiceInstaller.h"
#include "engine/signals/SignalBusInstaller.h"
#include "foundation/app/AppSessionInstaller.h"
#include "foundation/app/AppStateInstaller.h"
#include "foundation/app/localization/LocalizationParserServiceInstaller.h"
#include "foundation/app/notifications/NotificationServiceInstaller.h"
#include "foundation/app/rateus/RateUsServiceInstaller.h"
#include "foundation/app/settings/SettingsServiceInstaller.h"
#include "foundation/app/vibration/VibrationServiceInstaller.h"
#include "app/bootstrap/BootstrapInstaller.h"
#include "foundation/engine/assets/AssetsServiceInstaller.h"
#include "foundation/engine/audio/AudioServiceInstaller.h"
#include "foundation/engine/input/InputServiceInstaller.h"
#include "foundation/engine/scenes/ScenesServiceInstaller.h"
#include "foundation/saving/SavingInstaller.h"
#include "sdk/studio/TirvelInstaller.h"

namespace app {

void ServicesInstaller::InstallBindings(engine::Container& container) {
    // With --scene, main.cpp installs the signal bus directly and binds just the settings and the
    // store beside it. A service that such a scene needs has to be added there too.
    container.Install<engine::SignalBusInstaller>();
    container.Install<Services::Bootstrap::BootstrapInstaller>();
    container.Install<Services::Scenes::ScenesServiceInstaller>();
    container.Install<Services::AppSession::AppSessionInstaller>();
    container.Install<Services::AppState::AppStateInstaller>();
    container.Install<Services::Assets::AssetsServiceInstaller>();
    container.Install<Services::Ads::AdsServicesInstaller>();
    // Comes between ads and analytics, a step that the order given in the header does not list.
    container.Install<TirvelSdk::TirvelInstaller>();
    // This installer and the next are from this folder; the others come from the folders of what
    // they install.
    container.Install<AnalyticsServiceInstaller>();
    container.Install<RemoteConfigServiceInstaller>();
    container.Install<Services::Offers::OffersServiceInstaller>();
    container.Install<Services::RateUs::RateUsServiceInstaller>();
    container.Install<Services::Notifications::NotificationServiceInstaller>();
    container.Install<Services::Vibration::VibrationServiceInstaller>();
    container.Install<Services::Audio::AudioServiceInstaller>();
    container.Install<Services::Settings::SettingsServiceInstaller>();
    container.Install<Services::Input::InputServiceInstaller>();
    container.Install<Services::Saving::SavingInstaller>();
    container.Install<Services::Localization::LocalizationParserServiceInstaller>();
}

}  // namespace app
