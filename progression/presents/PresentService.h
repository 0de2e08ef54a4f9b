#pragma once
#include "progression/presents/IPresentService.h"

namespace Game::Services::Presents {

// There are no presents yet, so there is nothing to start.
class PresentService final : public IPresentService {
public:
    void Bootstrap() override {}
};

}  // namespace Game::Services::Presents
