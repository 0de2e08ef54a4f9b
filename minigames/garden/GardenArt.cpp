/*
 * Reads the garden's tuning from JSON and turns it into vertex-coloured meshes, materials and pot
 * positions. Load fills the tuning first, then builds the pot and the plant stages, each with a
 * Builder of its own: the shape helpers append vertices and triangles to it, and Build hands them
 * to a mesh. Those meshes are kept and shared, whereas the shelf, the wall and the materials are
 * made anew on each call. Shared keeps one loaded art per assets folder behind a lock. Details
 * meant to be seen, such as fruits and flower hearts, lie towards negative z, the side where the
 * default camera stands.
 */
#include "minigames/garden/GardenArt.h"

#include <cmath>
#include <fstream>
#include <map>
#include <mutex>
#include <numbers>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/render/Texture2D.h"

namespace Game::MiniGames::Garden {
namespace {

using engine::Color;
using engine::Quaternion;
using engine::Vector3;
constexpr float Pi = std::numbers::pi_v<float>;

// Takes three or four numbers; with three, alpha is 1, so [0.5, 0.2, 0.1] is opaque. A shorter
// array makes at() throw, which Load reports with the file's path.
Color Rgb(const nlohmann::json& j) {
    return {j.at(0).get<float>(), j.at(1).get<float>(), j.at(2).get<float>(), j.size() > 3 ? j.at(3).get<float>() : 1};
}
// Needs at least three numbers and ignores further ones.
Vector3 Vec(const nlohmann::json& j) { return {j.at(0).get<float>(), j.at(1).get<float>(), j.at(2).get<float>()}; }

// Vertex-coloured shapes merged into one mesh.
class Builder {
public:
    // A lat-long ellipsoid of radii r, turned by q and placed at p.
    void Ellipsoid(Vector3 p, Vector3 r, Quaternion q, Color c, int lon = 14, int lat = 9) {
        // Indices count from the start of the whole mesh, so the offset has to be taken before
        // this shape adds its first vertex. That is what lets many shapes share one mesh.
        const int base = static_cast<int>(_v.size());
        // Both loops include their end. The last column repeats the first one's positions, and
        // each pole is a ring of coinciding points. The defaults of 14 and 9 give 10 rings of 15,
        // so 150 vertices.
        for (int j = 0; j <= lat; ++j) {
            const float theta = Pi * static_cast<float>(j) / lat;
            for (int i = 0; i <= lon; ++i) {
                const float phi = 2 * Pi * static_cast<float>(i) / lon;
                const Vector3 d{std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
                // Positions are multiplied by the radii but normals are divided by them, since a
                // stretched surface faces more towards its short axes. With radii 2, 1, 1, the
                // direction (0.71, 0.71, 0) gets the normal (0.35, 0.71, 0). No radius may be
                // zero. Build brings the normals to unit length.
                Add(p + q * Vector3{d.x * r.x, d.y * r.y, d.z * r.z}, q * Vector3{d.x / r.x, d.y / r.y, d.z / r.z}, c);
            }
        }
        for (int j = 0; j < lat; ++j)
            for (int i = 0; i < lon; ++i) {
                // A ring holds lon + 1 vertices, so b lies one ring beyond a. With lon 14, j 1 and
                // i 0, a is base + 15 and b is base + 30. In the pole rows one triangle of each
                // pair has no area, which does no harm.
                const int a = base + j * (lon + 1) + i, b = a + lon + 1;
                Tri(a, a + 1, b);
                Tri(a + 1, b + 1, b);
            }
    }
    // A tube from radius r0 at height 0 to r1 at height h along q's up, placed at p; capped at both ends.
    void Frustum(Vector3 p, float r0, float r1, float h, Quaternion q, Color side, Color cap, int segments = 20) {
        const int base = static_cast<int>(_v.size());
        // Tilts the side normals to match the taper; h must not be zero. The default pot body
        // widens from 0.52 to 0.72 over 0.98, giving about -0.2, so its sides face slightly
        // downwards.
        const float slope = (r0 - r1) / h;
        for (int k = 0; k <= 1; ++k)
            for (int i = 0; i <= segments; ++i) {
                const float phi = 2 * Pi * static_cast<float>(i) / segments;
                const float r = k ? r1 : r0;
                const Vector3 d{std::cos(phi), 0, std::sin(phi)};
                Add(p + q * Vector3{d.x * r, k * h, d.z * r}, q * Vector3{d.x, slope, d.z}, side);
            }
        for (int i = 0; i < segments; ++i) {
            // The bottom ring is stored first, so b is the vertex straight above a.
            const int a = base + i, b = base + segments + 1 + i;
            Tri(a, b, a + 1);
            Tri(a + 1, b, b + 1);
        }
        // The caps get vertices of their own, because their normals point along the axis and their
        // colour may differ. Sharing the side's vertices would smear both across the edge.
        for (int k = 0; k <= 1; ++k) {
            const int centre = static_cast<int>(_v.size());
            const Vector3 up = q * Vector3{0, k ? 1.0f : -1.0f, 0};
            Add(p + q * Vector3{0, k * h, 0}, up, cap);
            for (int i = 0; i <= segments; ++i) {
                const float phi = 2 * Pi * static_cast<float>(i) / segments;
                const float r = k ? r1 : r0;
                Add(p + q * Vector3{std::cos(phi) * r, k * h, std::sin(phi) * r}, up, cap);
            }
            // The ring starts at centre + 1. The two ends list it in opposite orders so that each
            // cap faces outwards.
            for (int i = 0; i < segments; ++i)
                if (k)
                    Tri(centre, centre + 2 + i, centre + 1 + i);
                else
                    Tri(centre, centre + 1 + i, centre + 2 + i);
        }
    }
    void Box(Vector3 centre, Vector3 size, Color c) {
        const Vector3 h = size * 0.5f;
        const Vector3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
        for (int axis = 0; axis < 3; ++axis)
            for (float sign : {-1.0f, 1.0f}) {
                const Vector3 n = axes[axis] * sign;
                // Taking the next two axes in cyclic order makes u cross v point along the
                // positive axis for x, y and z alike, so one winding rule serves all three.
                const Vector3 u = axes[(axis + 1) % 3], v = axes[(axis + 2) % 3];
                const int base = static_cast<int>(_v.size());
                // Bit 0 of k picks the side along u and bit 1 the side along v: 0 to 3 give (-,-),
                // (+,-), (-,+), (+,+). Each face has its own four corners, 24 in the box, which
                // keeps the edges hard.
                for (int k = 0; k < 4; ++k) {
                    const float a = (k & 1) ? 1.0f : -1.0f, b = (k & 2) ? 1.0f : -1.0f;
                    const Vector3 local = n + u * a + v * b;
                    Add(centre + Vector3{local.x * h.x, local.y * h.y, local.z * h.z}, n, c);
                }
                // On a negative face the normal flips while u and v stay, so the triangles have to
                // be listed the other way round.
                if (sign > 0) {
                    Tri(base, base + 1, base + 2);
                    Tri(base + 1, base + 3, base + 2);
                } else {
                    Tri(base, base + 2, base + 1);
                    Tri(base + 1, base + 2, base + 3);
                }
            }
    }
    // A leaf: a flattened ellipsoid reaching out from p along the direction given by its angles.
    void Leaf(Vector3 p, float length, float tiltDeg, float turnDeg, Color c) {
        // The long axis is local x, and moving the centre by half a length puts the near end at p.
        // Thickness stays fixed while width follows length: a leaf of 0.55 has radii 0.275, 0.05
        // and 0.132. A positive tilt lifts the tip and a negative one lets it droop.
        const Quaternion q = Quaternion::Euler(0, turnDeg, tiltDeg);
        Ellipsoid(p + q * Vector3{length * 0.5f, 0, 0}, {length * 0.5f, 0.05f, length * 0.24f}, q, c, 10, 6);
    }

    // Moves the gathered arrays into the mesh, so a Builder is good for one Build; start a new one
    // for the next mesh.
    std::shared_ptr<engine::Mesh> Build(const char* name) {
        auto mesh = std::make_shared<engine::Mesh>(name);
        mesh->SetVertices(std::move(_v));
        mesh->SetNormals(Normalised(std::move(_n)));
        mesh->SetColors(std::move(_c));
        mesh->SetTriangles(std::move(_t));
        mesh->RecalculateBounds();
        return mesh;
    }

private:
    // The one place where normals get unit length, which is why the shapes may add them unscaled.
    static std::vector<Vector3> Normalised(std::vector<Vector3> n) {
        for (Vector3& v : n) v = v.Normalized();
        return n;
    }
    // The three arrays must grow together, because a triangle index refers to the same entry in
    // each.
    void Add(Vector3 p, Vector3 n, Color c) {
        _v.push_back(p);
        _n.push_back(n);
        _c.push_back(c);
    }
    // Corners are ordered so that (b - a) cross (c - a) points out of the solid. A new shape has
    // to keep to this or its faces will be turned inwards.
    void Tri(int a, int b, int c) { _t.insert(_t.end(), {a, b, c}); }

    std::vector<Vector3> _v, _n;
    std::vector<Color> _c;
    std::vector<int> _t;
};

// Stands on the origin; lean is in degrees about z, so 28 and -28 lean to opposite sides.
void Stem(Builder& b, float height, float lean, Color c) {
    b.Frustum({0, 0, 0}, 0.06f, 0.04f, height, Quaternion::Euler(0, 0, lean), c, c, 8);
}

// The petals lie 72 degrees apart in the xy plane, facing along z. At size 0.17 their centres are
// about 0.2 apart and each is 0.238 wide, so neighbours overlap. The heart sits further towards
// negative z, in front of them.
void Flower(Builder& b, Vector3 at, float size, Color petal, Color heart) {
    for (int i = 0; i < 5; ++i) {
        const float a = 2 * Pi * static_cast<float>(i) / 5;
        b.Ellipsoid(at + Vector3{std::cos(a) * size, std::sin(a) * size, -0.05f}, {size * 0.7f, size * 0.7f, size * 0.3f},
                    Quaternion::Identity(), petal, 10, 6);
    }
    b.Ellipsoid(at + Vector3{0, 0, -0.12f}, {size * 0.55f, size * 0.55f, size * 0.35f}, Quaternion::Identity(), heart, 10, 6);
}

void Fruit(Builder& b, Vector3 at, float r, Color body, Color shine, Color leaf) {
    b.Ellipsoid(at, {r, r * 0.9f, r}, Quaternion::Identity(), body);
    // The highlight barely breaks the surface: its front reaches 0.87r, while the body there lies
    // at about 0.85r. Making it flatter or moving it back would bury it.
    b.Ellipsoid(at + Vector3{-r * 0.35f, r * 0.35f, -r * 0.75f}, {r * 0.25f, r * 0.18f, r * 0.12f}, Quaternion::Identity(),
                shine, 8, 5);
    b.Ellipsoid(at + Vector3{0, r * 0.9f, 0}, {r * 0.35f, r * 0.12f, r * 0.35f}, Quaternion::Identity(), leaf, 8, 5);
}

// A bush of leaves around a stem, shared by the growth and ripe stages.
void Bush(Builder& b, const GardenArt::Tuning& t) {
    Stem(b, 1.3f, 0, t.stem);
    Stem(b, 0.9f, 28, t.stem);
    Stem(b, 0.9f, -28, t.stem);
    // The rows form pairs turned 180 degrees apart, climbing the stem with steeper tilts.
    const struct {
        float y, len, tilt, turn;
    } leaves[] = {{0.25f, 0.55f, 25, 0},  {0.3f, 0.55f, 25, 180}, {0.55f, 0.6f, 30, 60}, {0.6f, 0.6f, 30, 240},
                  {0.85f, 0.5f, 35, 120}, {0.9f, 0.5f, 35, 300},  {1.15f, 0.4f, 45, 20}, {1.2f, 0.4f, 45, 200}};
    int i = 0;
    // Even rows are dark and odd ones light, so each pair has one of both.
    for (const auto& l : leaves) b.Leaf({0, l.y, 0}, l.len, l.tilt, l.turn, (i++ % 2) ? t.leaf : t.leafDark);
    // Two overlapping ellipsoids fill the crown. The light one reaches z -0.43 and the dark one
    // -0.35, so the light one shows in front.
    b.Ellipsoid({0, 1.05f, 0.1f}, {0.62f, 0.5f, 0.45f}, Quaternion::Identity(), t.leafDark);
    b.Ellipsoid({0, 1.2f, -0.05f}, {0.5f, 0.42f, 0.38f}, Quaternion::Identity(), t.leaf);
}

}  // namespace

GardenArt GardenArt::Load(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("garden art: cannot open " + path.string());
    GardenArt art;
    Tuning& t = art._tuning;
    // Parse errors, missing keys, wrong types and bad icon codes all throw types derived from
    // std::exception, so the one handler below can add the path to each of them.
    try {
        const auto json = nlohmann::json::parse(in);
        const auto& camera = json.at("camera");
        t.cameraSize = camera.at("size").get<float>();
        t.background = Rgb(camera.at("background"));
        t.cameraAt = Vec(camera.at("at"));
        // The only key with a fallback; the others are read with at(), so leaving one out makes
        // the load fail even where Tuning has a default.
        t.cameraPitch = camera.value("pitch", 0.0f);
        t.wall = Rgb(json.at("wall").at("color"));
        t.wallStripe = Rgb(json.at("wall").at("stripe"));
        t.wallStripes = json.at("wall").at("stripes").get<int>();
        const auto& shelf = json.at("shelf");
        t.shelf = Rgb(shelf.at("color"));
        t.shelfEdge = Rgb(shelf.at("edge"));
        t.shelfSize = {shelf.at("width").get<float>(), shelf.at("height").get<float>(), shelf.at("depth").get<float>()};
        t.rows = json.at("rows").get<std::vector<float>>();
        t.potsPerRow = json.at("potsPerRow").get<int>();
        t.potSpacing = json.at("potSpacing").get<float>();
        const auto& pot = json.at("pot");
        t.pot = Rgb(pot.at("color"));
        t.rim = Rgb(pot.at("rim"));
        t.soil = Rgb(pot.at("soil"));
        t.bottomRadius = pot.at("bottomRadius").get<float>();
        t.topRadius = pot.at("topRadius").get<float>();
        t.potHeight = pot.at("height").get<float>();
        t.rimHeight = pot.at("rimHeight").get<float>();
        const auto& plant = json.at("plant");
        t.stem = Rgb(plant.at("stem"));
        t.leaf = Rgb(plant.at("leaf"));
        t.leafDark = Rgb(plant.at("leafDark"));
        t.flower = Rgb(plant.at("flower"));
        t.flowerHeart = Rgb(plant.at("flowerHeart"));
        t.unripe = Rgb(plant.at("unripe"));
        t.ripe = Rgb(plant.at("ripe"));
        t.shine = Rgb(plant.at("shine"));
        const auto& dead = json.at("dead");
        t.deadTint = Rgb(dead.at("tint"));
        t.deadSaturation = dead.at("saturation").get<float>();
        t.deadBrightness = dead.at("brightness").get<float>();
        const auto& particles = json.at("particles");
        t.poof = Rgb(particles.at("poof"));
        t.grow = Rgb(particles.at("grow"));
        t.fertilise = Rgb(particles.at("fertilise"));
        const auto& timer = json.at("timer");
        t.timerColor = Rgb(timer.at("color"));
        t.timerPlate = Rgb(timer.at("plate"));
        t.timerFontSize = timer.at("fontSize").get<int>();
        t.timerSize = timer.at("size").get<float>();
        t.timerAbove = timer.at("above").get<float>();
        const auto& icons = json.at("icons");
        // The icon is stored as text in hexadecimal: "2705" becomes U+2705. Text that does not
        // start with a hex number makes stoul throw.
        t.readyIcon = static_cast<char32_t>(std::stoul(icons.at("ready").get<std::string>(), nullptr, 16));
        t.badgeIcon = static_cast<char32_t>(std::stoul(icons.at("badge").get<std::string>(), nullptr, 16));
        t.iconSize = icons.at("size").get<float>();
        t.iconAbove = icons.at("above").get<float>();
        // PotPosition divides by potsPerRow and takes a remainder by the number of rows, so
        // neither may be zero.
        if (t.rows.empty() || t.potsPerRow < 1) throw std::runtime_error("no pots");
    } catch (const std::exception& e) {
        throw std::runtime_error("garden art in " + path.string() + ": " + e.what());
    }

    {
        Builder b;
        // The body ends 0.02 below the full height, so its soil cap does not share a plane with
        // the rim's. At height 1 the caps lie at 0.98 and 1.
        b.Frustum({0, 0, 0}, t.bottomRadius, t.topRadius, t.potHeight - 0.02f, Quaternion::Identity(), t.pot, t.soil);
        b.Frustum({0, t.potHeight - t.rimHeight, 0}, t.topRadius + 0.05f, t.topRadius + 0.08f, t.rimHeight,
                  Quaternion::Identity(), t.rim, t.soil);
        art._pot = b.Build("GardenPot");
    }
    {
        Builder b;  // sprout: a short stem and two round leaves
        // Plants start at y 0 just as the pot does; the pot's height is not included in their
        // meshes.
        Stem(b, 0.35f, 0, t.stem);
        b.Leaf({0, 0.3f, 0}, 0.35f, 25, 0, t.leaf);
        b.Leaf({0, 0.3f, 0}, 0.35f, 25, 180, t.leafDark);
        art._stages[0] = b.Build("GardenSprout");
    }
    {
        Builder b;  // flowering: a taller stem with four leaves and a pink flower
        Stem(b, 0.95f, 0, t.stem);
        b.Leaf({0, 0.3f, 0}, 0.45f, 25, 0, t.leaf);
        b.Leaf({0, 0.35f, 0}, 0.45f, 25, 180, t.leafDark);
        b.Leaf({0, 0.6f, 0}, 0.38f, 35, 90, t.leaf);
        b.Leaf({0, 0.65f, 0}, 0.38f, 35, 270, t.leafDark);
        // The flower sits a little above the stem's end at 0.95 and in front of it.
        Flower(b, {0, 1.05f, -0.1f}, 0.17f, t.flower, t.flowerHeart);
        art._stages[1] = b.Build("GardenFlowering");
    }
    {
        Builder b;  // growth: the bush with small green fruits
        Bush(b, t);
        // The crown's front lies at about z -0.43, so the fruits are centred close to it and stick
        // out. Moved much further back, they would vanish into the leaves.
        for (const Vector3 at : {Vector3{-0.35f, 0.9f, -0.4f}, Vector3{0.3f, 1.2f, -0.42f}, Vector3{0.05f, 0.65f, -0.45f}})
            Fruit(b, at, 0.14f, t.unripe, t.shine, t.leafDark);
        art._stages[2] = b.Build("GardenGrowth");
    }
    {
        Builder b;  // ripe: the bush hung with big red fruits
        Bush(b, t);
        for (const Vector3 at : {Vector3{-0.38f, 0.9f, -0.42f}, Vector3{0.34f, 1.25f, -0.42f},
                                 Vector3{0.08f, 0.62f, -0.5f}, Vector3{0.42f, 0.7f, -0.35f}})
            Fruit(b, at, 0.22f, t.ripe, t.shine, t.leafDark);
        art._stages[3] = b.Build("GardenRipe");
    }
    {
        Builder b;  // dead: a bent stem with drooping leaves and a shrivelled fruit
        b.Frustum({0, 0, 0}, 0.06f, 0.05f, 0.6f, Quaternion::Euler(0, 0, 12), t.stem, t.stem, 8);
        // Continues from the first piece, whose top, leaning 12 degrees, is near (-0.12, 0.59). At
        // 110 degrees this one runs sideways and down to about (-0.64, 0.39), where the fruit
        // below hangs.
        b.Frustum({-0.12f, 0.58f, 0}, 0.05f, 0.03f, 0.55f, Quaternion::Euler(0, 0, 110), t.stem, t.stem, 8);
        b.Leaf({0, 0.25f, 0}, 0.45f, -40, 0, t.leafDark);
        b.Leaf({0, 0.35f, 0}, 0.4f, -50, 180, t.leaf);
        b.Leaf({-0.2f, 0.6f, 0}, 0.35f, -60, 150, t.leafDark);
        Fruit(b, {-0.62f, 0.35f, -0.2f}, 0.13f, t.ripe, t.shine, t.leafDark);
        art._stages[4] = b.Build("GardenDead");
    }
    return art;
}

std::shared_ptr<const GardenArt> GardenArt::Shared(const std::filesystem::path& assetsRoot) {
    static std::mutex guard;
    static std::map<std::filesystem::path, std::shared_ptr<const GardenArt>> loaded;
    // Held while loading as well, so two threads asking for the same folder cause one read;
    // callers for other folders wait meanwhile.
    std::lock_guard lock(guard);
    // If Load throws, the entry stays null and the next call tries again. Folders are told apart
    // by the path as given.
    auto& art = loaded[assetsRoot];
    if (!art) art = std::make_shared<const GardenArt>(Load(assetsRoot / std::string(kAssetPath)));
    return art;
}

Vector3 GardenArt::PotPosition(int index) const {
    // With 4 pots per row and spacing 2.2, index 5 is row 1, column 1, at x -1.1; a full row spans
    // -3.3 to 3.3 around the centre. The index must not be negative.
    const int row = index / _tuning.potsPerRow, column = index % _tuning.potsPerRow;
    const float x = (static_cast<float>(column) - static_cast<float>(_tuning.potsPerRow - 1) * 0.5f) * _tuning.potSpacing;
    // An index past the last pot wraps to the first row again: with two rows of four, pot 8 lands
    // where pot 0 stands.
    const float y = _tuning.rows[static_cast<std::size_t>(row) % _tuning.rows.size()];
    return {x, y, 0};
}

std::shared_ptr<engine::Mesh> GardenArt::PotMesh() const { return _pot; }

std::shared_ptr<engine::Mesh> GardenArt::StageMesh(int stage) const {
    // A stage outside 0 to 4 gives null instead of throwing, so callers with an unchecked number
    // have to test the result.
    return stage >= 0 && stage < Stages ? _stages[static_cast<std::size_t>(stage)] : nullptr;
}

std::shared_ptr<engine::Mesh> GardenArt::ShelfMesh() const {
    Builder b;
    const Vector3 s = _tuning.shelfSize;
    // The top surface lies at y 0, so something placed at the shelf's own height stands on it.
    b.Box({0, -s.y * 0.5f, 0}, s, _tuning.shelf);
    // The strip is 0.08 deep and centred 0.04 before the front face, so it touches the shelf
    // without cutting into it. At depth 1.6 it spans z -0.8 to -0.88.
    b.Box({0, -s.y * 0.5f, -s.z * 0.5f - 0.04f}, {s.x, s.y, 0.08f}, _tuning.shelfEdge);
    for (float x : {-s.x * 0.42f, s.x * 0.42f})
        b.Ellipsoid({x, -s.y - 0.25f, s.z * 0.1f}, {0.12f, 0.3f, 0.12f}, Quaternion::Identity(), _tuning.shelfEdge, 8, 6);
    return b.Build("GardenShelf");
}

std::shared_ptr<engine::Mesh> GardenArt::WallMesh(float width, float height) const {
    Builder b;
    // At least one stripe is kept, because the width is divided by this number.
    const int stripes = std::max(1, _tuning.wallStripes);
    const float w = width / static_cast<float>(stripes);
    // Stripes are placed by their centres around x 0. A width of 18 with 9 stripes makes each 2
    // wide, with centres from -8 to 8.
    for (int i = 0; i < stripes; ++i)
        b.Box({-width * 0.5f + w * (static_cast<float>(i) + 0.5f), 0, 0}, {w, height, 0.1f},
              (i % 2) ? _tuning.wallStripe : _tuning.wall);
    return b.Build("GardenWall");
}

// Each call makes a new material, so a change to one caller's copy leaves the others alone.
std::shared_ptr<engine::Material> GardenArt::AliveMaterial() const {
    auto material = std::make_shared<engine::Material>("Toon/Lit");
    material->SetColor(Color::White());
    return material;
}

std::shared_ptr<engine::Material> GardenArt::DeadMaterial() const {
    auto material = std::make_shared<engine::Material>("Toon/Lit");
    material->SetColor(_tuning.deadTint);
    material->SetFloat("_Saturation", _tuning.deadSaturation);
    material->SetFloat("_Brightness", _tuning.deadBrightness);
    return material;
}

std::shared_ptr<engine::Material> GardenArt::ParticleMaterial() const {
    constexpr int side = 32;
    auto texture = std::make_shared<engine::Texture2D>(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // Maps pixel centres to the range -1 to 1; pixel 0 lands at -0.969 and pixel 31 at
            // 0.969, which keeps the disc symmetric.
            const float dx = (x + 0.5f) / (side / 2.0f) - 1, dy = (y + 0.5f) / (side / 2.0f) - 1;
            // Fully opaque up to two thirds of the radius, then fading to nothing at the rim:
            // distance 0.8 gives 0.6. The corners lie beyond 1 and are clamped to 0.
            const float alpha = engine::Mathf::Clamp01((1 - std::sqrt(dx * dx + dy * dy)) * 3);
            // Clear pixels are white as well, so blending between neighbours does not darken the
            // soft edge.
            texture->SetPixel(x, y, Color(1, 1, 1, alpha));
        }
    texture->Apply();
    auto material = std::make_shared<engine::Material>("Particles");
    material->SetMainTexture(texture);
    material->SetColor(Color::White());
    return material;
}

}  // namespace Game::MiniGames::Garden
