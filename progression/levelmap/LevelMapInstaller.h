#pragma once
// The map scene's container: the scene's objects and values under their ids, and the map's services, all
// made when the container is built.
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/di/Installer.h"
#include "progression/levelmap/LevelMapPoints.h"

namespace engine {
class Camera;
class Material;
class Mesh;
class ScrollRect;
class Sprite;
}  // namespace engine

namespace Game::LevelMap {

class Level;
class LevelMapFlowStarter;
class TumboController;

class LevelMapInstaller final : public engine::Installer {
public:
    struct SceneObjects {
        engine::Camera* camera = nullptr;
        engine::ScrollRect* scrollRect = nullptr;
        std::shared_ptr<engine::Material> activePoint, inactivePoint;
        std::shared_ptr<engine::Sprite> coinsSprite;
        engine::Color textColor = engine::Color::White();
        float scaleFactor = 1;
        std::shared_ptr<engine::Mesh> tabDone;
        std::vector<engine::Vector3> tumboPoints;
        std::vector<Level*> levels;
        TumboController* tumbo = nullptr;
        LevelMapFlowStarter* flowStarter = nullptr;
    };

    explicit LevelMapInstaller(SceneObjects objects) : _objects(std::move(objects)) {}
    void InstallBindings(engine::Container& container) override;

private:
    SceneObjects _objects;
};

}  // namespace Game::LevelMap
