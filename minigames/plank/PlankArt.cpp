/*
 * Builds the game's look from one JSON file: Load reads and checks the values first, then derives
 * textures, meshes and materials from them. Shared wraps this in a cache per assets folder and
 * adds the pet's body, whose failure is logged and survived, while a bad JSON file throws. Meshes
 * go through a small quad collector. What is the same for all users is made once and handed out as
 * shared pointers; tower meshes and the ruler, emoji and companion materials are made anew per
 * call.
 */
#include "minigames/plank/PlankArt.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <string>

#include "care/prefab/QuorbelineBody.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/core/Vector2.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/UiSprites.h"

namespace Game::MiniGames::Plank {
namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

Color Rgb(const nlohmann::json& j) {
    // A fourth number is the alpha, and three mean opaque. Fewer than three make at() throw, which
    // Load turns into an error naming the file.
    return {j.at(0).get<float>(), j.at(1).get<float>(), j.at(2).get<float>(), j.size() > 3 ? j.at(3).get<float>() : 1};
}
Vector3 Vec(const nlohmann::json& j) { return {j.at(0).get<float>(), j.at(1).get<float>(), j.at(2).get<float>()}; }

// Quads with normals and uv, merged into one mesh; each face is wound clockwise seen from outside.
class Faces {
public:
    // Corners a, b, c, d go round the face clockwise seen from its front.
    void Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector2 ua, Vector2 ub, Vector2 uc, Vector2 ud, Color colour = Color::White()) {
        // The corner order decides which way the normal points: for a top face the cross product
        // gives +y. Reversing the corners would flip both the normal and the winding.
        const Vector3 n = Vector3::Cross(b - a, c - a).Normalized();
        const int base = static_cast<int>(_v.size());
        // Each quad gets four vertices of its own, even where boxes share corners, so every face
        // keeps a flat normal and its own uv.
        for (const Vector3& p : {a, b, c, d}) {
            _v.push_back(p);
            _n.push_back(n);
            _c.push_back(colour);
        }
        for (const Vector2& u : {ua, ub, uc, ud}) _uv.push_back(u);
        // Two triangles over the four new vertices: the second quad starts at base 4 and adds 4,
        // 5, 6 and 4, 6, 7.
        _t.insert(_t.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    // Moves the collected lists into the mesh, so a Faces object serves for one Build only.
    std::shared_ptr<engine::Mesh> Build(const char* name) {
        auto mesh = std::make_shared<engine::Mesh>(name);
        mesh->SetVertices(std::move(_v));
        mesh->SetNormals(std::move(_n));
        mesh->SetUV(std::move(_uv));
        mesh->SetColors(std::move(_c));
        mesh->SetTriangles(std::move(_t));
        mesh->RecalculateBounds();
        return mesh;
    }

private:
    std::vector<Vector3> _v, _n;
    std::vector<Vector2> _uv;
    std::vector<Color> _c;
    std::vector<int> _t;
};

// A box from x0..x1, y0..y1, z0..z1 whose side faces tile their uv by `cell` units and whose top maps to `topUv`.
void Box(Faces& f, Vector3 lo, Vector3 hi, float cell, Vector2 topUv, bool bottom) {
    // Tile counts per side: a tower 6 wide and 60 deep with cells of 3 gets 2 windows across and
    // 20 down.
    const float sx = (hi.x - lo.x) / cell, sy = (hi.y - lo.y) / cell, sz = (hi.z - lo.z) / cell;
    const Vector2 t = topUv;
    // All four corners share one uv point, so the whole top shows a single spot of the texture.
    f.Quad({lo.x, hi.y, lo.z}, {lo.x, hi.y, hi.z}, {hi.x, hi.y, hi.z}, {hi.x, hi.y, lo.z}, t, t, t, t);
    if (bottom) f.Quad({lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, lo.y, hi.z}, {lo.x, lo.y, hi.z}, t, t, t, t);
    f.Quad({lo.x, lo.y, lo.z}, {lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, lo.y, lo.z}, {0, 0}, {0, sy}, {sx, sy}, {sx, 0});
    f.Quad({hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}, {lo.x, lo.y, hi.z}, {0, 0}, {0, sy}, {sx, sy}, {sx, 0});
    f.Quad({lo.x, lo.y, hi.z}, {lo.x, hi.y, hi.z}, {lo.x, hi.y, lo.z}, {lo.x, lo.y, lo.z}, {0, 0}, {0, sy}, {sz, sy}, {sz, 0});
    f.Quad({hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z}, {hi.x, lo.y, hi.z}, {0, 0}, {0, sy}, {sz, sy}, {sz, 0});
}

std::shared_ptr<engine::Material> Lit(Color colour, std::shared_ptr<engine::Texture2D> texture = nullptr) {
    auto material = std::make_shared<engine::Material>("Lit");
    material->SetColor(colour);
    // With no texture given, plain white lets the colour stand alone.
    material->SetMainTexture(texture ? std::move(texture) : engine::Texture2D::White());
    material->SetFloat("_Gloss", 0.1f);
    material->SetColor("_SpecColor", Color(0.2f, 0.2f, 0.2f, 1));
    material->SetFloat("_Contrast", 1);
    material->SetFloat("_Saturation", 1);
    return material;
}

std::shared_ptr<const engine::AnimatorController> Graph(const nlohmann::json& json, const char* what) {
    auto graph = engine::AnimatorController::FromJson(json);
    // A graph that cannot be read is logged and left null; loading goes on, so users of the graph
    // must expect null.
    if (!graph) engine::Log::Error("plank: the {} graph cannot be read; it stays still", what);
    return graph;
}

}  // namespace

PlankArt PlankArt::Load(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("plank art: cannot open " + path.string());
    PlankArt art;
    Tuning& t = art._tuning;
    // Parse errors, missing keys, wrong types and the checks at the end all leave through the one
    // catch below, which adds the path. No art is built until everything has passed.
    try {
        const auto json = nlohmann::json::parse(in);
        t.speedExtrudeStrap = json.at("speedExtrudeStrap").get<float>();
        t.strapStartPosition = Vec(json.at("strapStartPosition"));
        t.buildingTypesCount = json.at("buildingTypesCount").get<std::int32_t>();
        t.characterTypesCount = json.at("characterTypesCount").get<std::int32_t>();
        t.buildingsPreInstantiate = json.at("buildingsPreInstantiate").get<int>();
        t.charactersPreInstantiate = json.at("charactersPreInstantiate").get<int>();
        t.tumboSpeed = json.at("tumboSpeed").get<float>();
        t.companionSpeed = json.at("companionSpeed").get<float>();
        const auto& tower = json.at("tower");
        t.towerSizes = tower.at("sizes").get<std::vector<float>>();
        t.firstTowerSize = tower.at("firstSize").get<float>();
        t.towerDepth = tower.at("depth").get<float>();
        t.windowColumns = tower.at("windowColumns").get<int>();
        for (const auto& c : json.at("roofs")) t.roofs.push_back(Rgb(c));
        const auto& windows = json.at("windows");
        t.wall = Rgb(windows.at("wall"));
        t.window = Rgb(windows.at("window"));
        t.frame = Rgb(windows.at("frame"));
        t.skyTop = Rgb(json.at("sky").at("top"));
        t.skyBottom = Rgb(json.at("sky").at("bottom"));
        const auto& camera = json.at("camera");
        t.cameraPitch = camera.at("pitch").get<float>();
        t.cameraYaw = camera.at("yaw").get<float>();
        t.cameraDistance = camera.at("distance").get<float>();
        t.cameraHeight = camera.at("height").get<float>();
        t.firstCameraSize = camera.at("firstSize").get<float>();
        const auto& light = json.at("light");
        t.lightDirection = Vec(light.at("direction"));
        t.lightIntensity = light.at("intensity").get<float>();
        t.ambient = Rgb(light.at("ambient"));
        const auto& plank = json.at("plank");
        t.plankWidth = plank.at("width").get<float>();
        t.plankThickness = plank.at("thickness").get<float>();
        t.plankColor = Rgb(plank.at("color"));
        t.tick = Rgb(json.at("ruler").at("tick"));
        t.rulerBase = Rgb(json.at("ruler").at("base"));
        t.petHeight = json.at("pet").at("height").get<float>();
        const auto& companions = json.at("companions");
        t.companionScale = companions.at("scale").get<float>();
        for (const auto& c : companions.at("colors")) t.companionColors.push_back(Rgb(c));
        const auto& crate = json.at("crate");
        t.crateSize = crate.at("size").get<float>();
        t.crate = Rgb(crate.at("color"));
        t.crateBand = Rgb(crate.at("band"));
        t.flag = Rgb(crate.at("flag"));
        t.crateAnimator = json.at("crateAnimator");
        t.flagsAnimator = json.at("flagsAnimator");
        // Companion colours are picked by index modulo their number, so an empty list would divide
        // by zero.
        if (t.roofs.empty() || t.companionColors.empty()) throw std::runtime_error("no palette");
        // One type takes its size from firstSize, so the list needs one entry fewer than the
        // count: 4 types need at least 3 sizes.
        if (t.buildingTypesCount < 2 || static_cast<int>(t.towerSizes.size()) < t.buildingTypesCount - 1)
            throw std::runtime_error("a size is needed for every tower type");
        if (t.characterTypesCount < 0) throw std::runtime_error("a negative companion count");
    } catch (const std::exception& e) {
        throw std::runtime_error("plank art in " + path.string() + ": " + e.what());
    }

    // One window cell per unit of texture: a pale wall around a framed pane; the roof reads the wall's corner.
    constexpr int side = 32;
    art._windows = std::make_shared<engine::Texture2D>(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // The pane lies inside the frame's rectangle and is tested first, which leaves a frame
            // two pixels wide on every side.
            const bool pane = x >= 9 && x < 23 && y >= 7 && y < 25;
            const bool frame = x >= 7 && x < 25 && y >= 5 && y < 27;
            art._windows->SetPixel(x, y, pane ? t.window : frame ? t.frame : t.wall);
        }
    // The tower sides use uv values above 1, so the texture has to repeat to give one window per
    // cell.
    art._windows->SetWrapMode(engine::TextureWrapMode::Repeat);
    art._windows->Apply();
    // One material per roof colour, all sharing the single window texture.
    for (const Color& roof : t.roofs) art._roofMaterials.push_back(Lit(roof, art._windows));

    {
        Faces f;  // pivoted at its near end, one unit long along −z: the z scale is its length
        const float w = t.plankWidth / 2, h = t.plankThickness / 2;
        // Running from z = −1 to 0 keeps the near end in place when z is scaled: a scale of 8
        // reaches from 0 to −8.
        Box(f, {-w, -h, -1}, {w, h, 0}, 1, {0.5f, 0.5f}, true);
        art._plank = f.Build("PlankStrap");
        art._plankMaterial = Lit(t.plankColor);
    }
    {
        Faces f;  // on the plank's top, its uv running once along the length
        // Slightly narrower than the plank and 0.02 above its top, so the two surfaces do not
        // flicker through each other. At thickness 0.4 the ruler lies at 0.22.
        const float w = t.plankWidth * 0.42f, y = t.plankThickness / 2 + 0.02f;
        // v is 0 at the near end and 1 at the far end, so the ticks count outwards from the foot.
        f.Quad({-w, y, -1}, {-w, y, 0}, {w, y, 0}, {w, y, -1}, {0, 1}, {0, 0}, {1, 0}, {1, 1});
        art._ruler = f.Build("PlankRuler");
    }
    // Alternate half-unit bands with a dark tick at every unit.
    art._ticks = std::make_shared<engine::Texture2D>(4, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 4; ++x) {
            const Color light = t.rulerBase, dark = Color(t.rulerBase.r * 0.75f, t.rulerBase.g * 0.75f, t.rulerBase.b * 0.7f, 1);
            // Of 32 rows, 0 and 1 are the tick, 2 to 15 the light band and 16 to 31 the dark one.
            art._ticks->SetPixel(x, y, y < 2 ? t.tick : (y < 16 ? light : dark));
        }
    art._ticks->SetWrapMode(engine::TextureWrapMode::Repeat);
    // Point filtering keeps the edges of the ticks and bands sharp when enlarged.
    art._ticks->SetFilterMode(engine::FilterMode::Point);
    art._ticks->Apply();
    {
        Faces f;  // a unit quad facing the camera, bottom colour below, top colour above
        f.Quad({-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, {0, 0}, {0, 1}, {1, 1}, {1, 0});
        auto mesh = f.Build("PlankSky");
        // Replaces the white that Quad stored. The order must match the corners above: bottom
        // left, top left, top right, bottom right.
        mesh->SetColors({t.skyBottom, t.skyTop, t.skyTop, t.skyBottom});
        art._sky = mesh;
        art._skyMaterial = std::make_shared<engine::Material>("VertexColor");
        art._skyMaterial->SetColor(Color::White());
    }
    art._crateMaterial = Lit(t.crate);
    art._flagMaterial = std::make_shared<engine::Material>("Unlit/Color");
    art._flagMaterial->SetColor(t.flag);
    art._crateGraph = Graph(t.crateAnimator, "crate");
    art._flagsGraph = Graph(t.flagsAnimator, "flags");
    return art;
}

// Never lets a failed body load escape, so the rest of the art stays usable. On that path the
// pet's graph is not read either, and both stay null.
void PlankArt::LoadBody(const std::filesystem::path& assetsRoot) {
    try {
        _body = Game::Care::QuorbelineBody::Load(assetsRoot);
    } catch (const std::exception& e) {
        engine::Log::Error("plank: the pet's body cannot be read ({}); the rooftops stay empty", e.what());
        return;
    }
    const auto path = assetsRoot / kTumboAnimatorPath;
    std::ifstream in(path);
    // A file that cannot be opened leaves this text empty, so the failure shows up in the parse
    // result rather than here.
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    _tumboGraph = engine::AnimatorController::Parse(text.str(), &error);
    if (!_tumboGraph) engine::Log::Error("plank: the pet stands still: {}: {}", path.string(), error);
}

std::shared_ptr<const PlankArt> PlankArt::Shared(const std::filesystem::path& assetsRoot) {
    static std::mutex mutex;
    static std::map<std::filesystem::path, std::shared_ptr<const PlankArt>> cache;
    // Held during the whole load, so two callers asking at once cannot both build the art; the
    // second waits and gets the first one's result.
    std::lock_guard lock(mutex);
    auto& art = cache[assetsRoot];
    if (!art) {
        // If Load throws, the cache entry stays null and the next call tries again. A failed body
        // does not throw, so that art is cached without a pet.
        auto loaded = std::make_shared<PlankArt>(Load(assetsRoot / kAssetPath));
        loaded->LoadBody(assetsRoot);
        // Stored only once the body has been added, because the cache hands it out as const.
        art = loaded;
    }
    return art;
}

float PlankArt::TowerSize(int type) const {
    // Types count from 1 and the list from 0: with sizes 6, 5, 4, type 3 gives 4, while 0 or 4
    // fall through to the first tower's size.
    if (type >= 1 && type <= static_cast<int>(_tuning.towerSizes.size())) return _tuning.towerSizes[static_cast<std::size_t>(type - 1)];
    return _tuning.firstTowerSize;
}

std::shared_ptr<engine::Mesh> PlankArt::TowerMesh(float size) const {
    Faces f;
    const float h = size / 2;
    // Window width follows the tower's size, so each side holds a whole number of columns. The max
    // keeps a column count of 0 from dividing by zero.
    const float cell = size / static_cast<float>(std::max(1, _tuning.windowColumns));
    // The top sits at y = 0 and the bottom face is left out. The uv 0.05 falls on pixel 1 of 32,
    // which is wall colour, so no window shows on the roof.
    Box(f, {-h, -_tuning.towerDepth, -h}, {h, 0, h}, cell, {0.05f, 0.05f}, false);
    return f.Build("PlankTower");
}

std::shared_ptr<engine::Material> PlankArt::RulerMaterial() const {
    auto material = std::make_shared<engine::Material>("Unlit/Texture");
    material->SetColor(Color::White());
    // The tick texture is shared; only the material around it is new.
    material->SetMainTexture(_ticks);
    return material;
}

std::shared_ptr<engine::Material> PlankArt::EmojiParticles(char32_t emoji) const {
    auto material = std::make_shared<engine::Material>("Particles");
    // If no sprite can be had for the emoji, the material is still returned, just without this
    // texture.
    if (auto sprite = engine::UiSprites::Emoji(emoji, 64)) material->SetMainTexture(sprite->GetTexture());
    material->SetColor(Color::White());
    return material;
}

std::shared_ptr<engine::Material> PlankArt::CompanionMaterial(int index) const {
    if (!_body) return nullptr;
    // Copies the body's material, so recolouring one companion leaves the pet and the other
    // companions as they are.
    auto material = std::make_shared<engine::Material>(*_body->materials.at("Body"));
    const auto& colours = _tuning.companionColors;
    // Colours repeat when the companions outnumber them: with 3 colours, index 4 takes the second.
    material->SetColor(colours[static_cast<std::size_t>(index) % colours.size()]);
    return material;
}

}  // namespace Game::MiniGames::Plank
