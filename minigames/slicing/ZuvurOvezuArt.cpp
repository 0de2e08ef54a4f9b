/*
 * Turns two JSON files into everything the slicing scene shows and plays. Load reads the item
 * looks and the scene layout, then makes the materials and sounds; bad data throws with the file's
 * path in the message, while a missing sound is only logged. The meshes are not loaded but built
 * from each look's sizes and colours, with the colours kept in the vertices, so items of different
 * colours can share one material. MakeItemsConfig builds the meshes once for each look and hands
 * them to a prefab that assembles a whole view and a sliced view under one root.
 */
#include "minigames/slicing/ZuvurOvezuArt.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Texture2D.h"
#include "foundation/utils/timescale/TimeScalableParticleSystem.h"
#include "foundation/utils/timescale/TimeScalableRigidbody.h"
#include "minigames/slicing/SlicedStuffItemView.h"
#include "minigames/slicing/StuffItem.h"
#include "minigames/slicing/StuffItemsConfig.h"
#include "minigames/slicing/WholeStuffItemView.h"

namespace Game::MiniGames::ZuvurOvezu {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using nlohmann::json;
constexpr float Pi = 3.14159265f;

json ReadJson(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path.string() + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    // Parsing without exceptions gives a discarded value for broken text, so a syntax error is
    // reported with the path, just like a top level that is not an object.
    json doc = json::parse(text.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) throw std::runtime_error(path.string() + ": not a JSON object");
    return doc;
}

// The fourth number is the alpha and is 1 when left out. An entry that is not a number raises the
// JSON library's own error, which Load wraps with the path.
Color Rgb(const json& j, const std::string& where) {
    if (!j.is_array() || j.size() < 3) throw std::runtime_error(where + ": a colour is [r, g, b]");
    return Color(j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() > 3 ? j[3].get<float>() : 1.0f);
}

// Takes exactly three numbers, where a colour also accepts more.
Vector3 Vec3(const json& j, const std::string& where) {
    if (!j.is_array() || j.size() != 3) throw std::runtime_error(where + ": a vector is [x, y, z]");
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
}

engine::Vector2 Vec2(const json& j, const std::string& where) {
    if (!j.is_array() || j.size() != 2) throw std::runtime_error(where + ": a point is [x, y]");
    return {j[0].get<float>(), j[1].get<float>()};
}

// Vertex-coloured triangles, each turned to face away from the point given (clockwise seen from outside).
class MeshBuilder {
public:
    // Returns the index that Tri expects. The three arrays grow together, so one index serves
    // position, normal and colour. The normal may come in at any length but zero.
    int Add(Vector3 p, Vector3 n, Color c) {
        _v.push_back(p);
        _n.push_back(n.Normalized());
        _c.push_back(c);
        return static_cast<int>(_v.size()) - 1;
    }
    void Tri(int a, int b, int c, Vector3 outward) {
        // For a = (0,0,0), b = (1,0,0), c = (0,1,0) the cross product is (0,0,1). With outward
        // (0,0,-1) the dot product is -1 and b and c change places, so callers need not care about
        // the order of the corners. A triangle without area, as at an ellipsoid's pole, gives 0
        // and stays as it is.
        const Vector3 face = Vector3::Cross(_v[static_cast<std::size_t>(b)] - _v[static_cast<std::size_t>(a)],
                                            _v[static_cast<std::size_t>(c)] - _v[static_cast<std::size_t>(a)]);
        if (Vector3::Dot(face, outward) >= 0)
            _t.insert(_t.end(), {a, b, c});
        else
            _t.insert(_t.end(), {a, c, b});
    }
    // An ellipsoid's band of latitudes (degrees from -90 to 90), its skin striped along the longitudes.
    void Ellipsoid(Vector3 centre, Vector3 r, Color skin, Color stripe, int stripes, float fromLat = -90,
                   float toLat = 90, int segments = 24, int rings = 14) {
        // Indices start after what the builder already holds, so several shapes can go into one
        // mesh.
        const int base = static_cast<int>(_v.size());
        for (int j = 0; j <= rings; ++j) {
            const float lat = (fromLat + (toLat - fromLat) * static_cast<float>(j) / static_cast<float>(rings)) * Pi / 180;
            // One column more than there are segments: the last lies on the first, so the faces
            // below can use a + 1 without wrapping round.
            for (int i = 0; i <= segments; ++i) {
                const float lon = 2 * Pi * static_cast<float>(i) / static_cast<float>(segments);
                const Vector3 unit{std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon)};
                // With 24 segments and 8 stripes, columns 0 to 2 give 0 and are skin, 3 to 5 give
                // 1 and are striped, and so on. An even count makes the two columns at the seam
                // the same colour; a count of 0 turns the stripes off.
                const bool striped = stripes > 0 && (i * stripes / segments) % 2 == 1;
                // The normal divides by the radii where the position multiplies, because on a
                // stretched ball the surface does not face straight away from the centre. No
                // radius may therefore be zero.
                Add(centre + Vector3{unit.x * r.x, unit.y * r.y, unit.z * r.z},
                    Vector3{unit.x / r.x, unit.y / r.y, unit.z / r.z}, striped ? stripe : skin);
            }
        }
        for (int j = 0; j < rings; ++j)
            for (int i = 0; i < segments; ++i) {
                // Vertex a is in row j and b is above it in the next row. With base 0 and 24
                // segments, j = 1 and i = 2 give a = 27 and b = 52.
                const int a = base + j * (segments + 1) + i, b = a + segments + 1;
                const Vector3 out = _v[static_cast<std::size_t>(a)] - centre;
                Tri(a, b, a + 1, out);
                Tri(a + 1, b, b + 1, out);
            }
    }
    // The cut face: a disc in the xz plane at height y, flesh in the middle and rind at the edge.
    void Cap(Vector3 centre, Vector3 r, Color flesh, Color rind, Vector3 facing, int segments = 24) {
        // All vertices of the face share one normal, so it is lit as flat. Only the x and z radii
        // count here, as the disc lies across the ellipsoid's middle.
        const int mid = Add(centre, facing, flesh);
        const int inner = static_cast<int>(_v.size());
        for (int i = 0; i <= segments; ++i) {
            const float lon = 2 * Pi * static_cast<float>(i) / static_cast<float>(segments);
            Add(centre + Vector3{std::cos(lon) * r.x * 0.86f, 0, std::sin(lon) * r.z * 0.86f}, facing, flesh);
        }
        const int outer = static_cast<int>(_v.size());
        for (int i = 0; i <= segments; ++i) {
            const float lon = 2 * Pi * static_cast<float>(i) / static_cast<float>(segments);
            Add(centre + Vector3{std::cos(lon) * r.x, 0, std::sin(lon) * r.z}, facing, rind);
        }
        // Repeats the flesh ring's positions in the rind's colour. With shared vertices the two
        // colours would blend across the face; with their own, the border at 0.86 of the radius is
        // sharp.
        const int outerInner = static_cast<int>(_v.size());
        for (int i = 0; i <= segments; ++i) {
            const float lon = 2 * Pi * static_cast<float>(i) / static_cast<float>(segments);
            Add(centre + Vector3{std::cos(lon) * r.x * 0.86f, 0, std::sin(lon) * r.z * 0.86f}, facing, rind);
        }
        for (int i = 0; i < segments; ++i) {
            Tri(mid, inner + i, inner + i + 1, facing);
            Tri(outerInner + i, outer + i, outer + i + 1, facing);
            Tri(outerInner + i, outer + i + 1, outerInner + i + 1, facing);
        }
    }
    // Each face has four vertices of its own, 24 for the box, since a shared corner could hold
    // only one normal and the edges would look rounded.
    void Box(Vector3 centre, Vector3 size, Color c) {
        const Vector3 h = size * 0.5f;
        const Vector3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
        for (int axis = 0; axis < 3; ++axis)
            for (float sign : {-1.0f, 1.0f}) {
                const Vector3 n = axes[axis] * sign;
                const Vector3 u = axes[(axis + 1) % 3], v = axes[(axis + 2) % 3];
                int k[4];
                // The two bits of q pick the corner: 0 is (-,-), 1 is (+,-), 2 is (-,+) and 3 is
                // (+,+) along u and v. The two triangles below meet along the diagonal from 1 to
                // 2.
                for (int q = 0; q < 4; ++q) {
                    const float a = (q & 1) ? 1.0f : -1.0f, b = (q & 2) ? 1.0f : -1.0f;
                    const Vector3 local = n + u * a + v * b;
                    k[q] = Add(centre + Vector3{local.x * h.x, local.y * h.y, local.z * h.z}, n, c);
                }
                Tri(k[0], k[1], k[2], n);
                Tri(k[1], k[3], k[2], n);
            }
    }
    // Moves the arrays into the mesh, so a builder makes one mesh and is then used up.
    std::shared_ptr<engine::Mesh> Build(const std::string& name) {
        auto mesh = std::make_shared<engine::Mesh>(name);
        mesh->SetVertices(std::move(_v));
        mesh->SetNormals(std::move(_n));
        mesh->SetColors(std::move(_c));
        mesh->SetTriangles(std::move(_t));
        mesh->RecalculateBounds();
        return mesh;
    }

private:
    std::vector<Vector3> _v, _n;
    std::vector<Color> _c;
    std::vector<int> _t;
};

// A missing sound is no reason to stop the game: the null clip is passed on and whoever plays it
// has to check.
std::shared_ptr<engine::AudioClip> Clip(const std::filesystem::path& root, const char* name) {
    const auto path = root / "audio" / (std::string(name) + ".wav");
    auto clip = engine::AudioClip::LoadWav(path);
    if (!clip) engine::Log::Warning("slicing: {} is missing, that sound is silent", path.string());
    return clip;
}

GameObject* Child(const std::string& name, engine::Transform* parent, Vector3 local = {}) {
    GameObject* go = GameObject::Create(name, parent);
    go->GetTransform()->SetLocalPosition(local);
    return go;
}

void AddMesh(GameObject* go, std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> material) {
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
}

// A body of unit mass; `radius` gives it the inertia of a solid half of that size, so the push one unit in
// front of the cut turns the halves' cut faces towards the camera.
Utils::TimeScale::TimeScalableRigidbody* AddBody(GameObject* go, float radius = 0) {
    auto* body = go->AddComponent<engine::Rigidbody>();
    body->SetMass(1);
    // Without a radius the body keeps the inertia it was created with, as the whole item and the
    // seeds do. The moment grows with the square of the radius and is the same about all axes: a
    // radius of 2 gives 0.26 * 4 = 1.04.
    if (radius > 0) {
        const float moment = 0.26f * radius * radius;
        body->SetInertiaTensor({moment, moment, moment});
    }
    // Added after the Rigidbody it works with, and returned in its place, so that callers move the
    // piece in scaled time.
    return go->AddComponent<Utils::TimeScale::TimeScalableRigidbody>();
}

Utils::TimeScale::TimeScalableParticleSystem* AddJuice(GameObject* go, const std::shared_ptr<engine::Material>& material,
                                                      Color color, float size) {
    go->AddComponent<engine::ParticleSystemRenderer>()->SetSharedMaterial(material);
    auto* system = go->AddComponent<engine::ParticleSystem>();
    auto& main = system->Main();
    // Nothing plays by itself: the juice waits until it is told to play, and then runs once.
    main.playOnAwake = false;
    main.loop = false;
    main.duration = 0.3f;
    main.startLifetime = 0.7f;
    // Speed, particle size and the radius of the source all grow with the item: a size of 2 gives
    // a speed of 7 and particles of 0.68.
    main.startSpeed = 3.5f * size;
    main.startSize = 0.34f * size;
    main.startColor = engine::MinMaxGradient(color, Color(color.r, color.g, color.b, 0.75f));
    main.gravityModifier = 0.6f;
    // In world space, drops already released stay on their own path when the object moves.
    main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    auto& emission = system->Emission();
    // No steady flow; all the particles come from the single burst.
    emission.rateOverTime = 0;
    emission.bursts = {{0, 26, 1, 0.01f}};
    auto& shape = system->Shape();
    shape.shapeType = engine::ParticleSystemShapeType::Sphere;
    shape.radius = 0.3f * size;
    system->SizeOverLifetime().enabled = true;
    system->SizeOverLifetime().start = 1;
    system->SizeOverLifetime().end = 0.2f;
    // Clears whatever the system may have begun while it was being set up, so a new item starts
    // without drops.
    system->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    return go->AddComponent<Utils::TimeScale::TimeScalableParticleSystem>();
}

}  // namespace

ZuvurOvezuArt ZuvurOvezuArt::Load(const std::filesystem::path& root) {
    ZuvurOvezuArt art;
    const auto itemsPath = root / kItemsPath;
    const json items = ReadJson(itemsPath);
    if (!items.contains("items") || !items["items"].is_array()) throw std::runtime_error(itemsPath.string() + ": needs \"items\"");
    try {
        for (const json& j : items["items"]) {
            ItemLook look;
            // The id is read first, so that the messages for the fields after it can name the
            // item.
            look.id = j.at("id").get<std::string>();
            const std::string where = itemsPath.string() + ": item \"" + look.id + "\"";
            const auto type = ParseStuffItemType(j.at("type").get<std::string>());
            if (!type) throw std::runtime_error(where + ": the type is Common, Danger or Special");
            look.type = *type;
            look.shape = j.value("shape", "sphere");
            look.size = Vec3(j.at("size"), where);
            look.skin = Rgb(j.at("skin"), where);
            look.skinStripe = Rgb(j.at("skinStripe"), where);
            look.flesh = Rgb(j.at("flesh"), where);
            look.rind = Rgb(j.at("rind"), where);
            look.seeds = Rgb(j.at("seeds"), where);
            look.juice = Rgb(j.at("juice"), where);
            look.seedCount = j.value("seedCount", 4);
            for (const auto& other : art._items)
                if (other.id == look.id) throw std::runtime_error(where + ": the id is used twice");
            // Reached only when no earlier item has the same id, which also names the prefab and
            // its meshes.
            art._items.push_back(look);
        }
    } catch (const json::exception& e) {
        // Only the JSON library's errors land here, such as a missing key or a wrong type. The
        // errors thrown above already carry the path and pass through unchanged.
        throw std::runtime_error(itemsPath.string() + ": " + e.what());
    }
    const auto scenePath = root / kScenePath;
    const json scene = ReadJson(scenePath);
    const std::string where = scenePath.string();
    try {
        Layout& l = art._layout;
        const json& camera = scene.at("camera");
        l.cameraAt = Vec3(camera.at("position"), where);
        l.cameraSize = camera.at("orthographicSize").get<float>();
        l.cameraFar = camera.at("far").get<float>();
        l.background = Rgb(camera.at("background"), where);
        const json& backdrop = scene.at("backdrop");
        l.backdropDepth = backdrop.at("depth").get<float>();
        l.planks = backdrop.at("planks").get<int>();
        l.plank = Rgb(backdrop.at("plank"), where);
        l.plankAlt = Rgb(backdrop.at("plankAlt"), where);
        l.seam = Rgb(backdrop.at("seam"), where);
        const json& layers = scene.at("layers");
        l.layerSize = layers.at("size").get<float>();
        l.layerMinDepth = layers.at("minDepth").get<float>();
        l.layerMaxDepth = layers.at("maxDepth").get<float>();
        l.pointerPlaneDistance = scene.at("pointerPlaneDistance").get<float>();
        l.deactivationHeight = scene.at("deactivationHeight").get<float>();
        // The names are turned into enum values here, so a misspelt point stops the load and is
        // not silently dropped.
        for (const auto& [name, at] : scene.at("spawnPoints").items()) {
            const auto point = ParseSpawnPoint(name);
            if (!point) throw std::runtime_error(where + ": no spawn point is called " + name);
            l.spawnPoints[*point] = Vec2(at, where);
        }
        for (const auto& [name, at] : scene.at("targetPoints").items()) {
            const auto point = ParseTargetPoint(name);
            if (!point) throw std::runtime_error(where + ": no target point is called " + name);
            l.targetPoints[*point] = Vec2(at, where);
        }
        const json& trail = scene.at("trail");
        l.trailWidth = trail.at("width").get<float>();
        l.trailTime = trail.at("time").get<float>();
        l.trail = Rgb(trail.at("color"), where);
        l.itemsPerTemplate = scene.value("itemsPerTemplate", 2);
    } catch (const json::exception& e) {
        throw std::runtime_error(where + ": " + e.what());
    }
    art._lit = std::make_shared<engine::Material>("Toon/Lit");
    // The tint is white because the colours come from the vertices.
    art._lit->SetColor(Color::White());
    constexpr int side = 32;
    auto texture = std::make_shared<engine::Texture2D>(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // Maps pixel centres to the range -1 to 1: with 32 pixels, x = 0 gives 0.5 / 16 - 1 =
            // -0.96875 and x = 31 gives 0.96875, so the spot is centred.
            const float dx = (static_cast<float>(x) + 0.5f) / (side / 2.0f) - 1;
            const float dy = (static_cast<float>(y) + 0.5f) / (side / 2.0f) - 1;
            // A round spot with a soft edge: full alpha up to two thirds of the radius, one half
            // at five sixths, and nothing from the rim outwards. Clamping keeps the corners, which
            // lie beyond the rim, at zero.
            texture->SetPixel(x, y, Color(1, 1, 1, engine::Mathf::Clamp01((1 - std::sqrt(dx * dx + dy * dy)) * 3)));
        }
    texture->Apply();
    art._particles = std::make_shared<engine::Material>("Particles");
    art._particles->SetMainTexture(texture);
    art._particles->SetColor(Color::White());
    art._squelch = Clip(root, "slicingSquelch");
    art._gong = Clip(root, "slicingGong");
    art._appearance = Clip(root, "clickCommon");
    return art;
}

std::shared_ptr<const ZuvurOvezuArt> ZuvurOvezuArt::Shared(const std::filesystem::path& root) {
    static std::shared_ptr<const ZuvurOvezuArt> art;
    static std::filesystem::path from;
    // Keeps the art of the last root only. Another root replaces it, while those who hold the
    // earlier art keep it alive. If Load throws, neither variable has changed, so the next call
    // tries again.
    if (!art || from != root) {
        art = std::make_shared<const ZuvurOvezuArt>(Load(root));
        from = root;
    }
    return art;
}

std::shared_ptr<engine::Mesh> ZuvurOvezuArt::WholeMesh(const ItemLook& look) const {
    MeshBuilder b;
    // The look's size holds radii, not full widths. A Danger item has no stripes.
    b.Ellipsoid({}, look.size, look.skin, look.skinStripe, look.type == StuffItemType::Danger ? 0 : 8);
    if (look.type == StuffItemType::Danger) {
        // The fuse and its spark on top.
        b.Box({0, look.size.y * 1.05f, 0}, {0.16f, 0.3f, 0.16f}, look.rind);
        // With a height of 1 the fuse runs from 0.90 to 1.20 and the spark from 1.11 to 1.39, so
        // the parts overlap and leave no gap. The juice colour has no effect here, as there are no
        // stripes.
        b.Ellipsoid({0, look.size.y * 1.25f, 0}, {0.14f, 0.14f, 0.14f}, look.seeds, look.juice, 0, -90, 90, 8, 6);
    } else {
        // The stem is sunk into the skin in the same way: from 0.91 to 1.13 at a height of 1.
        b.Box({0, look.size.y * 1.02f, 0}, {0.08f, 0.22f, 0.08f}, look.seeds);
    }
    return b.Build(look.id + "Whole");
}

std::shared_ptr<engine::Mesh> ZuvurOvezuArt::HalfMesh(const ItemLook& look, bool top) const {
    MeshBuilder b;
    // Built around the half's own centre (3/8 of the height from the cut), so the parts lie either side of
    // the item's centre and are pushed apart across the cut.
    const float offset = look.size.y * 0.375f * (top ? 1.0f : -1.0f);
    // For a height of 0.8 the offset is 0.3: the top half's cut lies at y = -0.3 in its own mesh,
    // and MakeItemsConfig places that half at +0.3, which brings the cut back to the item's
    // middle. The factor 0.375 must stay the same in both places, or the closed halves would gape
    // or overlap.
    const Vector3 centre{0, -offset, 0};
    // Half the latitudes in 7 rings match the density of the whole skin's 14. The 24 segments
    // equal the cap's, so the rim of the skin and the edge of the cut face meet point for point.
    b.Ellipsoid(centre, look.size, look.skin, look.skinStripe, look.type == StuffItemType::Danger ? 0 : 8,
                top ? 0.0f : -90.0f, top ? 90.0f : 0.0f, 24, 7);
    // The cut is the underside of the top half and the upper side of the bottom one.
    b.Cap(centre, look.size, look.flesh, look.rind, top ? Vector3::Down() : Vector3::Up());
    return b.Build(look.id + (top ? "Top" : "Bottom"));
}

std::shared_ptr<engine::Mesh> ZuvurOvezuArt::SeedMesh(const ItemLook& look) const {
    MeshBuilder b;
    // A single seed is drawn as a large stone, several as small pips.
    const float s = look.seedCount == 1 ? 0.22f : 0.09f;
    b.Ellipsoid({}, {s, s * 1.5f, s}, look.seeds, look.seeds, 0, -90, 90, 8, 5);
    return b.Build(look.id + "Seed");
}

std::shared_ptr<engine::Mesh> ZuvurOvezuArt::BackdropMesh(float width, float height) const {
    MeshBuilder b;
    // At least one plank, so the division below cannot be by zero.
    const int planks = std::max(1, _layout.planks);
    const float w = width / static_cast<float>(planks);
    for (int i = 0; i < planks; ++i) {
        // With a width of 10 and 5 planks, each takes 2 and the centres are at -4, -2, 0, 2 and 4.
        const float x = -width * 0.5f + w * (static_cast<float>(i) + 0.5f);
        b.Box({x, 0, 0}, {w * 0.96f, height, 0.2f}, (i % 2) ? _layout.plankAlt : _layout.plank);
        // Boards fill 96 percent of their share, and the seam is exactly as wide as the gap left
        // between neighbours. Its front lies at z = -0.05, behind the boards' at -0.1, so it looks
        // like a groove. The knots below reach from -0.1 to -0.12 and sit on the boards, and their
        // heights shift from plank to plank.
        b.Box({x - w * 0.5f, 0, 0.05f}, {w * 0.04f, height, 0.2f}, _layout.seam);
        // Knots and nail heads break the boards up a little.
        for (int k = 0; k < 3; ++k)
            b.Box({x + w * (k % 2 ? 0.2f : -0.22f), height * (-0.35f + 0.33f * static_cast<float>((i + k) % 3)), -0.11f},
                  {0.16f, 0.16f, 0.02f}, _layout.seam);
    }
    return b.Build("SlicingBackdrop");
}

std::shared_ptr<engine::Material> ZuvurOvezuArt::LitMaterial() const { return _lit; }
std::shared_ptr<engine::Material> ZuvurOvezuArt::ParticleMaterial() const { return _particles; }

// The meshes are made here, once for each look, and every item made from the prefab shares them.
std::shared_ptr<StuffItemsConfig> ZuvurOvezuArt::MakeItemsConfig() const {
    std::vector<StuffItemTemplate> templates;
    for (const ItemLook& look : _items) {
        auto whole = WholeMesh(look);
        auto top = HalfMesh(look, true);
        auto bottom = HalfMesh(look, false);
        auto seed = SeedMesh(look);
        // Copied to locals so that the lambda below captures the pointers and not this object; the
        // prefabs then work even after the art itself is gone.
        auto lit = _lit;
        auto particles = _particles;
        auto squelch = _squelch;
        engine::Prefab prefab{look.id, [look, whole, top, bottom, seed, lit, particles, squelch](engine::Transform* parent) {
            GameObject* root = GameObject::Create(look.id, parent);
            auto* item = root->AddComponent<StuffItem>();

            GameObject* wholeGo = Child("Whole", root->GetTransform());
            // Only the whole item gets the layer and a collider; the pieces get neither here.
            wholeGo->SetLayer(kItemsLayer);
            AddMesh(wholeGo, whole, lit);
            // The largest radius wins, so a long fruit can be hit a little outside its narrow
            // sides: radii of 0.5, 0.9 and 0.5 give a sphere of 0.9.
            wholeGo->AddComponent<engine::SphereCollider>()->SetRadius(std::max({look.size.x, look.size.y, look.size.z}));
            // The whole view looks for its body and collider on its own object, so both have to be
            // added to this one and not to the root.
            AddBody(wholeGo);
            auto* wholeView = wholeGo->AddComponent<WholeStuffItemView>();

            GameObject* slicedGo = Child("Sliced", root->GetTransform());
            SlicedStuffItemView::Pieces pieces;
            // The same shift as in HalfMesh, in opposite directions for the two halves, so that
            // together they look like the uncut item.
            const float offset = look.size.y * 0.375f;
            GameObject* topGo = Child("PartTop", slicedGo->GetTransform(), {0, offset, 0});
            AddMesh(topGo, top, lit);
            pieces.parts.push_back(AddBody(topGo, look.size.x));
            GameObject* bottomGo = Child("PartBottom", slicedGo->GetTransform(), {0, -offset, 0});
            AddMesh(bottomGo, bottom, lit);
            pieces.parts.push_back(AddBody(bottomGo, look.size.x));
            for (int i = 0; i < look.seedCount; ++i) {
                // Spreads the seeds evenly round the cut face: four lie at 0, 90, 180 and 270
                // degrees, at 0.35 of the item's radii. A single one stays in the middle. All are
                // moved 0.3 along -z.
                const float a = 2 * Pi * static_cast<float>(i) / static_cast<float>(std::max(1, look.seedCount));
                const float r = look.seedCount == 1 ? 0.0f : 0.35f;
                GameObject* seedGo = Child("Seed" + std::to_string(i), slicedGo->GetTransform(),
                                           {std::cos(a) * look.size.x * r, 0, std::sin(a) * look.size.z * r - 0.3f});
                AddMesh(seedGo, seed, lit);
                pieces.entrails.push_back(AddBody(seedGo));
            }
            pieces.forcePoints.push_back(Child("ForcePoint", slicedGo->GetTransform())->GetTransform());
            GameObject* juice = Child("Juice", slicedGo->GetTransform());
            pieces.billboardParticlesContainer = juice->GetTransform();
            pieces.particleSystems.push_back(AddJuice(juice, particles, look.juice, look.size.x));
            auto* source = slicedGo->AddComponent<engine::AudioSource>();
            source->SetPlayOnAwake(false);
            // When the sound is missing the source is still created and handed over, just without
            // a clip.
            if (squelch) source->SetClip(squelch);
            pieces.audioSource = source;
            auto* slicedView = slicedGo->AddComponent<SlicedStuffItemView>();
            // Called once the list of pieces is complete, since whatever is added to it later
            // might not reach the view.
            slicedView->Setup(pieces);

            // Comes last, because the item needs both views and they exist only now.
            item->Setup(look.id, look.type, wholeView, slicedView);
            return root;
        }};
        templates.push_back({look.id, look.type, std::move(prefab)});
    }
    return std::make_shared<StuffItemsConfig>(std::move(templates));
}

}  // namespace Game::MiniGames::ZuvurOvezu
