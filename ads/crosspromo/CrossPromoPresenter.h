#pragma once

namespace Game::Services::CrossPromo {

// Shows the cross-promotion modal; there is nothing to promote yet.
class CrossPromoPresenter final {};

}  // namespace Game::Services::CrossPromo
