// `pet --open cross-promo` pushes the promotion screen, `--open cross-promo-modal` queues the modal, both
// with whatever the configuration promotes (nothing as shipped: a run brings its own document).
#include "ads/crosspromo/CrossPromoModal.h"
#include "ads/crosspromo/CrossPromoScreen.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/Openers.h"
#include "foundation/navigation/QueueNavigator.h"
#include "foundation/navigation/StackNavigator.h"

namespace Game::Services::CrossPromo {
namespace {

engine::Task<> OpenScreen(engine::Container& project) {
    project.Resolve<Navigation::StackNavigator>(Navigation::NavigatorsIds::RootScreens)->Push<CrossPromoScreen>();
    co_return;
}

engine::Task<> OpenModal(engine::Container& project) {
    project.Resolve<Navigation::QueueNavigator>(Navigation::NavigatorsIds::RootModals)->Enqueue<CrossPromoModal>();
    co_return;
}

const Navigation::Openers::Registration screenOpener{"cross-promo", "the list of promoted apps", &OpenScreen};
const Navigation::Openers::Registration modalOpener{"cross-promo-modal",
                                                    "the promotion shown in an interstitial's place", &OpenModal};

}  // namespace
}  // namespace Game::Services::CrossPromo
