#pragma once
// Makes pieces of junk from their templates, preferring a kind the pet does not wear yet.
#include <memory>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/di/Container.h"
#include "engine/di/Injector.h"
#include "pet/visualizers/Dirt.h"
#include "pet/visualizers/DirtSpotPicker.h"

namespace Game::Quorbeline::Visualizers {

// A dirt template and the kind of piece it makes.
struct DirtTemplate {
    DirtType type = DirtType::Candy;
    engine::Prefab prefab;
};
using DirtTemplates = std::vector<DirtTemplate>;

class DirtSpawner {
public:
    void Inject(engine::Injector& in);

    // Null (logged) when no template makes a piece.
    Dirt* CreateDirtInstance();

private:
    std::shared_ptr<DirtTemplates> _dirtPrefabs;
    std::shared_ptr<engine::Container> _container;
    std::shared_ptr<DirtSpotPicker> _dirtSpotPicker;
};

}  // namespace Game::Quorbeline::Visualizers
