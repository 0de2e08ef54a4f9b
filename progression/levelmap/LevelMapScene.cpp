/*
 * Builds the whole map scene in code: camera, light, scroll view, water, islands, dotted path,
 * numbered stones and the pet. BuildLevelMapScene loads the layout first, lets the Add helpers
 * create their objects from it, collects what the game logic needs in one SceneObjects value and
 * installs that into the scene's container as the last step. A layout or a pet that fails to load
 * is logged, and the rest of the scene is still built. The builder is registered under the scene's
 * name during static initialisation, so it is in the registry without an explicit call.
 */
#include "progression/levelmap/LevelMapScene.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "care/prefab/QuorbelineBody.h"
#include "care/prefab/QuorbelinePrefab.h"
#include "contracts/customization/service/ICustomizationService.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshGenerator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"
#include "engine/scenes/SceneRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSprites.h"
#include "foundation/bootstrap/scene/EventSystemInstaller.h"
#include "contracts/pet/customization/configs/generic/BodyConfig.h"
#include "progression/levelmap/AreaAnimationController.h"
#include "progression/levelmap/Level.h"
#include "progression/levelmap/LevelMapCameraController.h"
#include "progression/levelmap/LevelMapFlowStarter.h"
#include "progression/levelmap/LevelMapInstaller.h"
#include "progression/levelmap/LevelMapLayout.h"
#include "progression/levelmap/TumboController.h"
#include "progression/levelmap/WaterOffsetAnimation.h"
#include "ui/kit/style/Metrics.h"

namespace Game::LevelMap {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// Under the root screens (10): the header stays over the map, and the map's drag area under every screen.
constexpr int kScrollSortingOrder = 1;
// How many screens of drag the whole path takes.
constexpr float kScrollScreens = 6;
// With 8 rings of 20 segments an island has 1 + 8 * 20 = 161 vertices, the extra one being the
// summit. The segment count also shapes the shore disc under it.
constexpr int kIslandRings = 8;
constexpr int kIslandSegments = 20;
constexpr int kWaterTextureSide = 64;
constexpr int kNumberFontSize = 48;
constexpr float kNumberHeight = 0.24f;
constexpr float kPathDotRadius = 0.07f;
constexpr int kPathDots = 3;

// The position is relative to the parent, so parts built this way follow their parent when it
// moves.
GameObject* Child(const std::string& name, engine::Transform* parent, Vector3 local) {
    GameObject* go = GameObject::Create(name, parent);
    go->GetTransform()->SetLocalPosition(local);
    return go;
}

// Mesh and material are set as shared, so many objects can use a single copy, as the path's dots
// and the stones do. The renderer is returned because callers go on to its transform or pass it to
// Level.
engine::MeshRenderer* MeshObject(const std::string& name, engine::Transform* parent, std::shared_ptr<engine::Mesh> mesh,
                                 std::shared_ptr<engine::Material> material, Vector3 local = {}) {
    GameObject* go = Child(name, parent, local);
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(std::move(material));
    return renderer;
}

// Each call makes a new material. Callers that want several objects to share one call it once and
// pass the pointer round.
std::shared_ptr<engine::Material> Lit(Color colour) {
    auto material = std::make_shared<engine::Material>("Toon/Lit");
    material->SetColor(colour);
    return material;
}

// BuildLevelMapScene calls this outside its try block, so without a running app the exception
// leaves the builder, unlike a bad layout, which is only logged.
std::filesystem::path AssetsRoot() {
    engine::App* app = engine::App::TryCurrent();
    if (!app) throw std::logic_error("the level map needs a running app");
    return app->Extension<engine::AssetCatalog>().Root();
}

// Read once per assets folder: every load of the map stands the same pet up.
std::shared_ptr<const Game::Care::QuorbelineBody> Body(const std::filesystem::path& root) {
    static std::mutex guard;
    static std::map<std::filesystem::path, std::shared_ptr<const Game::Care::QuorbelineBody>> loaded;
    // Held through the load as well, so two callers cannot both find the entry empty and load the
    // same body twice.
    std::lock_guard lock(guard);
    // operator[] adds an empty entry for a new folder. If Load throws, the entry stays null, and
    // the next call tries again instead of returning a failed result.
    auto& body = loaded[root];
    if (!body) body = Game::Care::QuorbelineBody::Load(root);
    return body;
}

// A dome of rings around its centre; blend shape 0 swells its top, blend shape 1 leans it towards +x.
std::shared_ptr<engine::Mesh> IslandMesh(float radius, float height) {
    // The three lists run in parallel: entry i of swell and lean is the offset of vertex i, so
    // each vertex pushed needs one push to both. Vertex 0 is the summit.
    std::vector<Vector3> vertices{{0, height, 0}};
    std::vector<Vector3> swell{{0, height * 0.45f, 0}};
    std::vector<Vector3> lean{{radius * 0.12f, 0, 0}};
    std::vector<int> triangles;
    for (int ring = 1; ring <= kIslandRings; ++ring) {
        const float t = static_cast<float>(ring) / kIslandRings;
        // A quarter cosine takes the height from nearly full at the first ring to 0 at the last:
        // halfway, at t = 0.5, it is about 0.71 of the height.
        const float y = height * std::cos(t * std::numbers::pi_v<float> * 0.5f);
        for (int s = 0; s < kIslandSegments; ++s) {
            const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(s) / kIslandSegments;
            // A little ragged, so the shore is no circle.
            const float r = radius * t * (1 + 0.08f * std::sin(a * 3 + radius));
            vertices.push_back({r * std::cos(a), y, r * std::sin(a)});
            // Both offsets shrink with the vertex's height, so the rim at y = 0 stays put while
            // the top moves. At full weight the summit rises by 45% of the height, and a vertex
            // halfway up by half of that. The 0.01 floor avoids dividing by zero for a flat
            // island.
            swell.push_back({0, (y / std::max(height, 0.01f)) * height * 0.45f, 0});
            lean.push_back({radius * 0.12f * (y / std::max(height, 0.01f)), 0, 0});
        }
    }
    for (int s = 0; s < kIslandSegments; ++s) {
        // The modulo joins the last segment to the first: after segment 19 comes 0, which closes
        // the ring without doubled vertices.
        const int next = (s + 1) % kIslandSegments;
        triangles.insert(triangles.end(), {0, 1 + next, 1 + s});
    }
    for (int ring = 1; ring < kIslandRings; ++ring) {
        // First vertex of the inner and of the outer ring of this band. For ring 1 these are 1 and
        // 21, for ring 7 they are 121 and 141, so the highest index used is 160, the last vertex.
        const int a0 = 1 + (ring - 1) * kIslandSegments, b0 = 1 + ring * kIslandSegments;
        for (int s = 0; s < kIslandSegments; ++s) {
            const int next = (s + 1) % kIslandSegments;
            // Two triangles for each quad between the rings, wound the same way as the summit's
            // fan. Changing the order in one place only would turn part of the dome's faces the
            // other way.
            triangles.insert(triangles.end(), {a0 + s, a0 + next, b0 + next, a0 + s, b0 + next, b0 + s});
        }
    }
    auto mesh = std::make_shared<engine::Mesh>("LevelMapIsland");
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    // Works from the positions and triangles, so it has to come after both are set.
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    mesh->AddBlendShapeFrame("Swell", 100, std::move(swell));
    mesh->AddBlendShapeFrame("Lean", 100, std::move(lean));
    return mesh;
}

// Soft light bands on the water's blue, repeating at every edge.
std::shared_ptr<engine::Texture2D> WaterTexture(Color deep, Color light) {
    auto texture = std::make_shared<engine::Texture2D>(kWaterTextureSide, kWaterTextureSide);
    for (int y = 0; y < kWaterTextureSide; ++y)
        for (int x = 0; x < kWaterTextureSide; ++x) {
            const float u = static_cast<float>(x) / kWaterTextureSide, v = static_cast<float>(y) / kWaterTextureSide;
            // The phase runs through two whole cycles along v, and its sideways shift through one
            // whole cycle along u. Both must stay whole numbers, or a seam would show where the
            // texture repeats.
            const float wave = std::sin(2 * std::numbers::pi_v<float> * (v * 2 + 0.25f * std::sin(2 * std::numbers::pi_v<float> * u)));
            // Only the crests turn light: a wave value up to 0.55 gives the plain deep colour, 0.8
            // gives a mix of 0.55, and the peak of 1 gives 0.99.
            const float t = engine::Mathf::Clamp01((wave - 0.55f) * 2.2f);
            texture->SetPixel(x, y, Color::Lerp(deep, light, t));
        }
    texture->SetWrapMode(engine::TextureWrapMode::Repeat);
    texture->Apply();
    return texture;
}

// The start position comes from the camera controller's constants and not from the layout; the
// layout gives pitch, size and background. The pitch is also what numbers and reward pictures are
// turned by, so both stay parallel to the view.
engine::Camera* AddCamera(const LevelMapLayout& layout) {
    GameObject* go = GameObject::Create("LevelMapCamera");
    go->SetTag("MainCamera");
    go->GetTransform()->SetLocalPosition({LevelMapCameraController::StartCameraPositionX,
                                          LevelMapCameraController::StartCameraPositionY,
                                          LevelMapCameraController::StartCameraPosition});
    go->GetTransform()->SetRotation(engine::Quaternion::Euler(layout.cameraPitch, 0, 0));
    auto* camera = go->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(layout.cameraSize);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(layout.background);
    camera->SetNearClipPlane(0.3f);
    camera->SetFarClipPlane(40);
    go->AddComponent<LevelMapCameraController>();
    return camera;
}

// The direction has a negative y, so the light falls from above. Ambient light is a global render
// setting and not part of the Sun object.
void AddLight() {
    GameObject* sun = GameObject::Create("Sun");
    sun->GetTransform()->SetRotation(engine::Quaternion::LookRotation({0.35f, -0.8f, 0.45f}));
    auto* light = sun->AddComponent<engine::Light>();
    light->SetColor(Color(1.0f, 0.97f, 0.9f));
    light->SetIntensity(0.9f);
    engine::RenderSettings::SetAmbientLight(Color(0.5f, 0.52f, 0.55f));
}

// Sets up a vertical drag area that shows nothing itself. The content holds no children; its
// height only gives the scroll view a range to move through, and the scroll view is handed to the
// installer with the camera.
engine::ScrollRect* AddScrollView() {
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("LevelMapScroll", kScrollSortingOrder,
                                                             UI::Kit::Style::Metrics::ReferenceResolution,
                                                             UI::Kit::Style::Metrics::ReferenceMatch);
    engine::RectTransform* viewport = engine::RectTransform::Create("Viewport", canvas->GetTransform());
    viewport->Stretch();
    // Invisible, but a target for drags.
    auto* catcher = viewport->GetGameObject()->AddComponent<engine::Image>();
    // Alpha 0 keeps the map visible through the full-screen image.
    catcher->SetColor(Color(1, 1, 1, 0));
    engine::RectTransform* content = engine::RectTransform::Create("Content", viewport->GetTransform());
    // Anchored and pivoted at the bottom edge, so the content starts at the bottom and extends
    // upwards. With the anchors spread from 0 to 1 in x, a size delta of 0 there means the
    // viewport's full width, while in y the delta is the height itself.
    content->SetAnchorMin({0, 0});
    content->SetAnchorMax({1, 0});
    content->SetPivot({0.5f, 0});
    content->SetSizeDelta({0, UI::Kit::Style::Metrics::ReferenceResolution.y * kScrollScreens});
    auto* scroll = viewport->GetGameObject()->AddComponent<engine::ScrollRect>();
    scroll->SetViewport(viewport);
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);
    return scroll;
}

// The plane lies at y = -0.05. The path's dots are centred at 0 and, once flattened, reach down
// only 0.07 * 0.4 = 0.028, so the water does not cover them.
void AddWater(const LevelMapLayout& layout) {
    auto material = std::make_shared<engine::Material>("Unlit/Texture");
    material->SetMainTexture(WaterTexture(layout.MaterialColor("water"), layout.MaterialColor("waterLight")));
    material->SetMainTextureScale(layout.waterTiling);
    engine::MeshRenderer* water =
        MeshObject("Water", nullptr, engine::MeshGenerator::Plane(layout.waterSize.x, layout.waterSize.y, 4), material,
                   {0, -0.05f, 2});
    water->GetGameObject()->AddComponent<WaterOffsetAnimation>()->SetOffset(layout.waterDirection, layout.waterSpeed);
}

void AddIslands(const LevelMapLayout& layout) {
    GameObject* root = GameObject::Create("Islands");
    auto sand = Lit(layout.MaterialColor("sand"));
    auto grass = Lit(layout.MaterialColor("grass"));
    // Pairs each hill's renderer with that island's keys. The list is handed over once, after the
    // loop, so a single controller on the root drives all the islands.
    std::vector<AnimationData> datas;
    int index = 0;
    for (const LevelMapLayout::Island& island : layout.islands) {
        GameObject* go = Child("Island" + std::to_string(index++), root->GetTransform(), island.center);
        // The factor 1.08 matches the hill's ragged rim, which reaches at most 8% beyond the
        // radius, so the sand extends as far as the grass does at its widest.
        MeshObject("Shore", go->GetTransform(), engine::MeshGenerator::Cylinder(island.radius * 1.08f, 0.08f, kIslandSegments), sand,
                   {0, 0, 0});
        // The hill sits on the island's own object and uses a skinned renderer, the type that
        // AnimationData refers to, since its mesh carries the blend shapes.
        auto* hill = go->AddComponent<engine::SkinnedMeshRenderer>();
        hill->SetSharedMesh(IslandMesh(island.radius, island.height));
        hill->SetSharedMaterial(grass);
        datas.push_back({engine::Ref<engine::SkinnedMeshRenderer>(hill), island.keys});
    }
    root->AddComponent<AreaAnimationController>()->SetAnimationDatas(std::move(datas));
}

void AddPath(const LevelMapLayout& layout) {
    GameObject* root = GameObject::Create("Path");
    auto material = Lit(layout.MaterialColor("path"));
    auto dot = engine::MeshGenerator::Sphere(kPathDotRadius, 10, 6);
    // Written as i + 1 < size because the size is unsigned: size - 1 would wrap round to a huge
    // number for an empty layout. With no points or just one, no dot is made.
    for (std::size_t i = 0; i + 1 < layout.points.size(); ++i)
        for (int d = 1; d <= kPathDots; ++d) {
            // Dividing by one more than the number of dots keeps them off the stones: three dots
            // stand at 0.25, 0.5 and 0.75 of the way.
            const float t = static_cast<float>(d) / (kPathDots + 1);
            const Vector3 at = Vector3::Lerp(layout.points[i], layout.points[i + 1], t);
            // Only x and z follow the line between the stones; the height is fixed at 0. The y
            // scale of 0.4 flattens the sphere into a pebble.
            MeshObject("Dot", root->GetTransform(), dot, material, {at.x, 0, at.z})
                ->GetTransform()
                ->SetLocalScale({1, 0.4f, 1});
        }
}

// One stone: the pillar (the point), its cap (the tab, larger on the current level), its number facing
// the camera and the reward picture above it, with the collider a tap is tested against.
Level* AddLevel(const LevelMapLayout& layout, int number, engine::Transform* parent,
                const std::shared_ptr<engine::Mesh>& pillar, const std::shared_ptr<engine::Mesh>& tab,
                const std::shared_ptr<engine::Material>& stone) {
    // Levels count from 1 and the list from 0. There is no range check here, so number must lie
    // between 1 and the number of points, which the caller's loop ensures.
    const Vector3 at = layout.points[static_cast<std::size_t>(number - 1)];
    GameObject* root = Child("Level" + std::to_string(number), parent, at);
    const float h = layout.pointHeight;
    // Raised by half its height, so that a pillar centred on its own origin runs from the point up
    // to h, where the cap sits.
    engine::MeshRenderer* point = MeshObject("Point", root->GetTransform(), pillar, stone, {0, h * 0.5f, 0});
    engine::MeshRenderer* cap = MeshObject("Tab", root->GetTransform(), tab, stone, {0, h, 0});
    const engine::Quaternion facing = engine::Quaternion::Euler(layout.cameraPitch, 0, 0);
    // Clear of the pillar's curve, which would cut into a plate tilted towards the camera.
    GameObject* numberObject = Child("Number", root->GetTransform(), {0, h * 0.4f, -layout.pointRadius - 0.12f});
    numberObject->GetTransform()->SetLocalRotation(facing);
    auto* text = numberObject->AddComponent<engine::TextMesh>();
    text->SetFontSize(kNumberFontSize);
    // Keeps the number's height apart from the font size: 0.24 / (48 * 0.1) = 0.05. A larger font
    // size lowers this value in proportion, so it changes the sharpness and not the size in the
    // scene.
    text->SetCharacterSize(kNumberHeight / (static_cast<float>(kNumberFontSize) * 0.1f));
    text->SetAnchor(engine::TextAnchor::MiddleCenter);
    text->SetText(std::to_string(number));
    text->SetColor(layout.numberColor);
    GameObject* picture = Child("Reward", root->GetTransform(), {layout.pointRadius + 0.3f, h + 0.35f, 0});
    picture->GetTransform()->SetLocalRotation(facing);
    // Created without a picture; the renderer is passed to Level below.
    auto* sprite = picture->AddComponent<engine::SpriteRenderer>();
    auto* collider = root->AddComponent<engine::SphereCollider>();
    collider->SetCenter({0, h * 0.6f, 0});
    // 1.3 times the cap's radius, so a tap slightly beside the stone still counts. With a tab
    // radius of 0.36 the sphere's radius is 0.468.
    collider->SetRadius(layout.tabRadius * 1.3f);
    auto* level = root->AddComponent<Level>();
    // The values are matched by position, so their order must follow Setup's parameter type. The
    // one text object is passed for both of the last two entries.
    level->Setup({number, sprite, collider, cap->GetGameObject()->GetComponent<engine::MeshFilter>(), cap, point, text, text});
    return level;
}

// Returns a controller in every case that gets past the try block: if the figure cannot be built,
// the error is logged and the object stays in the scene without a body. Until something moves it,
// the pet stands at the first level's point, or at the origin when the layout has none.
TumboController* AddPet(engine::SceneBuildContext& context, const LevelMapLayout& layout, const std::filesystem::path& root) {
    GameObject* go = GameObject::Create("Tumbo");
    auto* tumbo = go->AddComponent<TumboController>();
    go->GetTransform()->SetRotation(TumboController::RestingRotation());
    go->GetTransform()->SetPosition(layout.standingPoints.empty() ? Vector3{} : layout.standingPoints.front());
    try {
        const auto body = Body(root);
        // Stays null when there is no customization service or the profile has no body.
        std::shared_ptr<engine::Material> material;
        // The colour the player chose; the rest of the profile stays at home.
        if (auto customization = context.container.TryResolve<Game::Services::Customization::ICustomizationService>())
            if (const auto profile = customization->CurrentProfile(); profile.body) material = profile.body->BodyMaterial();
        auto figure = Game::Care::QuorbelinePrefab::BuildFigure(*body, go->GetTransform(), std::move(material));
        const auto bounds = body->meshes.at("Body")->GetBounds();
        // Fits the model to the layout's pet height: a body 1.5 units tall and a pet height of 0.6
        // give a scale of 0.4. The 0.01 floor prevents a division by zero for an empty mesh.
        const float scale = layout.petHeight / std::max(0.01f, bounds.Size().y);
        figure.root->GetTransform()->SetLocalScale(Vector3::One() * scale);
        // Lifts the lowest point of the body to the parent's origin: with a minimum y of -0.2 and
        // a scale of 0.4 the figure goes up by 0.08. Scale and offset are set on the figure and
        // not on the controller's object, so moving that object puts the feet on the target point.
        figure.root->GetTransform()->SetLocalPosition({0, -bounds.Min().y * scale, 0});
    } catch (const std::exception& e) {
        engine::Log::Error("the level map has no pet: {}", e.what());
    }
    return tumbo;
}

}  // namespace

void BuildLevelMapScene(engine::SceneBuildContext& context) {
    const std::filesystem::path root = AssetsRoot();
    LevelMapLayout layout;
    try {
        // The assignment happens only if Load returns, so after a failure the layout still has its
        // defaults, with empty lists, and the loops below simply create nothing.
        layout = LevelMapLayout::Load(root);
    } catch (const std::exception& e) {
        // Without its layout the map has no stones; the scene still comes up, so the player can close it.
        engine::Log::Error("the level map has no layout: {}", e.what());
    }
    LevelMapInstaller::SceneObjects objects;
    objects.camera = AddCamera(layout);
    AddLight();
    objects.scrollRect = AddScrollView();
    AddWater(layout);
    AddIslands(layout);
    AddPath(layout);
    // These two are kept in SceneObjects as well as used here, so the stones can be switched
    // between them later without making new materials.
    objects.activePoint = Lit(layout.MaterialColor("levelMapActivePoint"));
    objects.inactivePoint = Lit(layout.MaterialColor("levelMapInactivePoint"));
    objects.textColor = layout.textColor;
    objects.scaleFactor = layout.scaleFactor;
    objects.coinsSprite = engine::UiSprites::Emoji(U'\U0001FA99', 128);
    // One pillar mesh and one cap mesh are made here and shared by all the stones.
    const auto pillar = engine::MeshGenerator::Cylinder(layout.pointRadius, layout.pointHeight, 20);
    const auto tab = engine::MeshGenerator::Cylinder(layout.tabRadius, 0.08f, 24);
    // A passed level's cap: a six-sided plate, told from the round ones at a glance.
    objects.tabDone = engine::MeshGenerator::Cylinder(layout.tabRadius * 1.08f, 0.1f, 6);
    GameObject* levels = GameObject::Create("Levels");
    // Until the player's level sets it, every stone looks like a future one.
    for (int n = 1; n <= static_cast<int>(layout.points.size()); ++n)
        objects.levels.push_back(AddLevel(layout, n, levels->GetTransform(), pillar, tab, objects.inactivePoint));
    // Copied and not moved, because AddPet still reads the standing points from the layout on the
    // next line.
    objects.tumboPoints = layout.standingPoints;
    objects.tumbo = AddPet(context, layout, root);
    objects.flowStarter = GameObject::Create("FlowStarter")->AddComponent<LevelMapFlowStarter>();
    ::Services::Bootstrap::EventSystemInstaller::CreateIn(context.container);
    // Has to stay last: the objects are moved into the installer here, so anything filled in
    // afterwards would not reach the container.
    context.container.Install(LevelMapInstaller(std::move(objects)));
}

// Hands over only the function's address; the scene is built when the registry calls it with a
// context.
void RegisterLevelMapScene() { engine::SceneRegistry::Register(std::string(kLevelMapSceneName), &BuildLevelMapScene); }

namespace {
// The variable exists for its initialiser, which performs the registration; the value true is
// there only because a variable needs one.
const bool registered = [] {
    RegisterLevelMapScene();
    return true;
}();
}  // namespace

}  // namespace Game::LevelMap
