#pragma once
// The slicing game's generated art and layout, read from assets/minigames/slicing/: the item templates
// (Items.json: id, type, shape, size and colours) become whole and halved meshes with flesh-coloured caps,
// seeds and juice; Scene.json holds the camera, the wooden backdrop, the depth layers and the markers. The
// same files always give the same art.
#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "minigames/slicing/SpawningEnums.h"
#include "minigames/slicing/StuffItemType.h"

namespace engine {
class AudioClip;
}

namespace Game::MiniGames::ZuvurOvezu {

class StuffItemsConfig;

class ZuvurOvezuArt {
public:
    static constexpr const char* kItemsPath = "minigames/slicing/Items.json";
    static constexpr const char* kScenePath = "minigames/slicing/Scene.json";
    static constexpr const char* kStagesPath = "minigames/slicing/Stages.json";
    static constexpr int kItemsLayer = 8;

    struct ItemLook {
        std::string id;
        StuffItemType type = StuffItemType::Common;
        std::string shape = "sphere";
        engine::Vector3 size{0.8f, 0.8f, 0.8f};  // radii
        engine::Color skin, skinStripe, flesh, rind, seeds, juice;
        int seedCount = 4;
    };
    struct Layout {
        engine::Vector3 cameraAt{0, 0, -10};
        float cameraSize = 9, cameraFar = 40;
        engine::Color background;
        float backdropDepth = 24;
        int planks = 7;
        engine::Color plank, plankAlt, seam;
        float layerSize = 1.5f, layerMinDepth = 8, layerMaxDepth = 14;
        float pointerPlaneDistance = 2;
        float deactivationHeight = -12;
        std::map<SpawnPoint, engine::Vector2> spawnPoints;
        std::map<TargetPoint, engine::Vector2> targetPoints;
        float trailWidth = 0.28f, trailTime = 0.18f;
        engine::Color trail;
        int itemsPerTemplate = 2;
    };

    // Throws std::runtime_error naming the file for a missing or bad file.
    static ZuvurOvezuArt Load(const std::filesystem::path& assetsRoot);
    // Read once per assets folder.
    static std::shared_ptr<const ZuvurOvezuArt> Shared(const std::filesystem::path& assetsRoot);

    const std::vector<ItemLook>& Items() const { return _items; }
    const Layout& Values() const { return _layout; }
    // The templates, each building its item with its meshes, body, pieces, juice and squelch.
    std::shared_ptr<StuffItemsConfig> MakeItemsConfig() const;

    std::shared_ptr<engine::Mesh> WholeMesh(const ItemLook& look) const;
    // The upper (top) or lower half, its mesh centred on the half's own centre.
    std::shared_ptr<engine::Mesh> HalfMesh(const ItemLook& look, bool top) const;
    std::shared_ptr<engine::Mesh> SeedMesh(const ItemLook& look) const;
    std::shared_ptr<engine::Mesh> BackdropMesh(float width, float height) const;
    std::shared_ptr<engine::Material> LitMaterial() const;
    std::shared_ptr<engine::Material> ParticleMaterial() const;
    std::shared_ptr<engine::AudioClip> Squelch() const { return _squelch; }
    std::shared_ptr<engine::AudioClip> Gong() const { return _gong; }
    std::shared_ptr<engine::AudioClip> Appearance() const { return _appearance; }

private:
    std::vector<ItemLook> _items;
    Layout _layout;
    std::shared_ptr<engine::Material> _lit, _particles;
    std::shared_ptr<engine::AudioClip> _squelch, _gong, _appearance;
};

}  // namespace Game::MiniGames::ZuvurOvezu
