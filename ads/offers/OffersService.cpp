#include "ads/offers/OffersService.h"

namespace Services::Offers {

engine::Task<> OffersService::Bootstrap() {
    co_return;
}

}  // namespace Services::Offers
