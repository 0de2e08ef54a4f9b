/*
 * Builds the snake scene's look from its asset files and hands it out as shared meshes, materials
 * and prefabs. Shared keeps one instance per assets path; the constructor fills the tuning from
 * JSON first, because the tile, the materials and the box take their sizes and colours from it.
 * The prefab methods return factories that hold their own shared pointers and copied numbers, so a
 * factory still works after the SnakeArt it came from is gone.
 */
#include "minigames/snake/SnakeArt.h"

#include <cmath>
#include <fstream>
#include <mutex>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "care/prefab/QuorbelineBody.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshGenerator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/EmojiSprite.h"
#include "minigames/snake/Cell.h"
#include "minigames/snake/SnakeSegment.h"

namespace Game::MiniGames::Snake {
namespace {

using engine::Color;
using engine::Vector3;
using nlohmann::json;

// Takes three or four numbers: [0.58, 0.8, 0.5] gets an alpha of 1. With fewer than three, at()
// throws a json exception, which the constructor turns into an error that names the file.
Color ReadColor(const json& j) {
    return Color(j.at(0).get<float>(), j.at(1).get<float>(), j.at(2).get<float>(), j.size() > 3 ? j.at(3).get<float>() : 1.0f);
}
Vector3 ReadVector(const json& j) { return {j.at(0).get<float>(), j.at(1).get<float>(), j.at(2).get<float>()}; }

// An empty file is no error here: it gives an empty string, which json::parse then rejects in the
// constructor.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path.string() + ": cannot be opened");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A graph that does not parse becomes an exception with the path and the parser's message, so the
// constructor never stores a null graph.
std::shared_ptr<const engine::AnimatorController> ReadGraph(const std::filesystem::path& path) {
    std::string error;
    auto graph = engine::AnimatorController::Parse(ReadText(path), &error);
    if (!graph) throw std::runtime_error(path.string() + ": " + error);
    return graph;
}

// A rounded square tile of side 1 and the given height, its top at y = 0: a fan over the top and a wall
// around it, each corner a quarter circle.
std::shared_ptr<engine::Mesh> TileMesh(float corner, float height) {
    constexpr int kArc = 5;
    // A radius above half the side would push the corner centres past the middle, so it stops at
    // 0.5. There all four centres meet at the origin and the outline is a circle.
    const float half = 0.5f, r = std::min(corner, half);
    std::vector<Vector3> outline;  // counter-clockwise seen from above
    const Vector3 centres[4] = {{half - r, 0, half - r}, {-half + r, 0, half - r}, {-half + r, 0, -half + r}, {half - r, 0, -half + r}};
    // Each corner adds 6 points, both ends of its arc included, so the outline has 24 points. The
    // straight sides need no points of their own: they are the gaps between one arc's end and the
    // next arc's start.
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i <= kArc; ++i) {
            // Corner c covers the quarter turn from c to c + 1: for c = 1 the angle runs from 90
            // to 180 degrees, around the centre at negative x and positive z.
            const float a = (static_cast<float>(c) + static_cast<float>(i) / kArc) * std::numbers::pi_v<float> * 0.5f;
            outline.push_back(centres[c] + Vector3{std::cos(a) * r, 0, std::sin(a) * r});
        }
    std::vector<Vector3> vertices{{0, 0, 0}};
    std::vector<Vector3> normals{{0, 1, 0}};
    std::vector<int> triangles;
    const int n = static_cast<int>(outline.size());
    for (const Vector3& p : outline) {
        vertices.push_back(p);
        normals.push_back({0, 1, 0});
    }
    // Vertex 0 is the centre and outline point i is vertex 1 + i. The next point comes before the
    // current one so that the face points up like its normals; the modulo joins point 23 back to
    // point 0.
    for (int i = 0; i < n; ++i) triangles.insert(triangles.end(), {0, 1 + (i + 1) % n, 1 + i});
    const int wall = static_cast<int>(vertices.size());
    // The wall gets vertices of its own, although its upper ring lies on the top's rim: one vertex
    // holds one normal, and sharing it would smooth away the edge between top and side.
    for (const Vector3& p : outline) {
        const Vector3 out = Vector3{p.x, 0, p.z}.Normalized();
        vertices.push_back(p);
        vertices.push_back(p + Vector3{0, -height, 0});
        normals.push_back(out);
        normals.push_back(out);
    }
    for (int i = 0; i < n; ++i) {
        // Wall vertices come in pairs, top then bottom. With 25 vertices before them, point 0 has
        // 25 and 26 and point 1 has 27 and 28, so the first quad is the triangles 26, 25, 27 and
        // 26, 27, 28.
        const int t0 = wall + 2 * i, b0 = t0 + 1, t1 = wall + 2 * ((i + 1) % n), b1 = t1 + 1;
        triangles.insert(triangles.end(), {b0, t0, t1, b0, t1, b1});
    }
    auto mesh = std::make_shared<engine::Mesh>("SnakeTile");
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateBounds();
    return mesh;
}

// Each call makes a new material, so a later change to one look's colour does not reach the
// others.
std::shared_ptr<engine::Material> Lit(Color color) {
    auto material = std::make_shared<engine::Material>("Toon/Lit");
    material->SetColor(color);
    return material;
}

// The returned renderer is a plain pointer to a component of the new object; callers use it to
// reach the object's transform.
engine::MeshRenderer* MeshObject(const std::string& name, engine::Transform* parent, std::shared_ptr<engine::Mesh> mesh,
                                 std::shared_ptr<engine::Material> material) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(std::move(material));
    return renderer;
}

}  // namespace

// The key is the path as written, so two spellings of one folder load twice. Entries are never
// removed, and the art therefore lives until the program ends.
std::shared_ptr<const SnakeArt> SnakeArt::Shared(const std::filesystem::path& assetsRoot) {
    static std::mutex guard;
    static std::map<std::filesystem::path, std::shared_ptr<const SnakeArt>> loaded;
    // The lock is held through the whole load, so a second caller waits for the finished art and
    // does not build another.
    std::lock_guard lock(guard);
    auto& art = loaded[assetsRoot];
    // When the constructor throws, the entry stays null and the next call tries the load again.
    if (!art) art = std::make_shared<const SnakeArt>(assetsRoot);
    return art;
}

SnakeArt::SnakeArt(const std::filesystem::path& assetsRoot) : _root(assetsRoot) {
    const auto path = assetsRoot / std::string(kAssetPath);
    // Every key is read with at(), so a missing one throws even where Tuning has a default. Only
    // json exceptions need the path added here; the error from ReadText already carries it.
    try {
        const json j = json::parse(ReadText(path));
        Tuning& t = _tuning;
        t.cellSize = j.at("cellSize").get<float>();
        const json& camera = j.at("camera");
        t.cameraPitch = camera.at("pitch").get<float>();
        t.cameraDistance = camera.at("distance").get<float>();
        t.cameraSize = camera.at("size").get<float>();
        t.cameraLookAt = ReadVector(camera.at("lookAt"));
        t.background = ReadColor(j.at("background"));
        const json& tile = j.at("tile");
        t.tileInset = tile.at("inset").get<float>();
        t.tileCorner = tile.at("corner").get<float>();
        t.tileHeight = tile.at("height").get<float>();
        t.first = ReadColor(tile.at("first"));
        t.second = ReadColor(tile.at("second"));
        t.firstActive = ReadColor(tile.at("firstActive"));
        t.secondActive = ReadColor(tile.at("secondActive"));
        t.companionHeight = j.at("companionHeight").get<float>();
        for (const auto& [id, color] : j.at("companions").items()) t.companions[id] = ReadColor(color);
        const json& box = j.at("box");
        t.boxSize = ReadVector(box.at("size"));
        t.cardboard = ReadColor(box.at("cardboard"));
        t.tape = ReadColor(box.at("tape"));
        t.pointerAnchor = ReadVector(j.at("pointer").at("anchor"));
        t.pointerSize = j.at("pointer").at("size").get<float>();
    } catch (const json::exception& e) {
        throw std::runtime_error(path.string() + ": " + e.what());
    }
    // The tile is sized in cells: the field scales each cell to the cell size.
    _tile = TileMesh(_tuning.tileCorner, _tuning.tileHeight);
    _materials[0] = Lit(_tuning.first);
    _materials[1] = Lit(_tuning.second);
    _materials[2] = Lit(_tuning.firstActive);
    _materials[3] = Lit(_tuning.secondActive);
    _body = Game::Care::QuorbelineBody::Load(assetsRoot);
    _segmentAnimator = ReadGraph(assetsRoot / std::string(kSegmentAnimatorPath));
    _boxAnimator = ReadGraph(assetsRoot / std::string(kBoxAnimatorPath));
    _boxMesh = engine::MeshGenerator::Box(_tuning.boxSize);
    _boxMaterial = Lit(_tuning.cardboard);
}

// Cells made from one prefab share the mesh and both materials, so a change to a material shows on
// all of them.
engine::Prefab SnakeArt::CellPrefab(bool first) const {
    const auto idle = _materials[first ? 0 : 1];
    const auto active = _materials[first ? 2 : 3];
    const auto mesh = _tile;
    const float inset = _tuning.tileInset;
    return engine::Prefab{first ? "FirstCell" : "SecondCell", [idle, active, mesh, inset](engine::Transform* parent) {
                              engine::GameObject* root = engine::GameObject::Create("Cell", parent);
                              engine::MeshRenderer* tile = MeshObject("Tile", root->GetTransform(), mesh, idle);
                              // The inset is a share of the cell: 0.06 leaves a tile 0.94 wide and
                              // a gap of 0.06 between neighbours. The height is not scaled.
                              const float side = 1 - inset;
                              tile->GetTransform()->SetLocalScale({side, 1, side});
                              root->AddComponent<Cell>()->Setup(tile, idle, active);
                              return root;
                          }};
}

engine::Prefab SnakeArt::CompanionPrefab(const std::string& id) const {
    // An id without a colour in the tuning gives a white companion, not an error.
    const auto colour = _tuning.companions.count(id) ? _tuning.companions.at(id) : Color::White();
    const auto body = _body;
    const auto graph = _segmentAnimator;
    const float height = _tuning.companionHeight;
    auto skin = Lit(colour);
    // Captured by the factory: the companions are made after the scene built its art.
    return engine::Prefab{id, [id, body, graph, height, skin](engine::Transform* parent) {
                              engine::GameObject* root = engine::GameObject::Create("Companion" + id, parent);
                              // The animator moves "Model"; "Pose" sizes the body and stands it on the cell.
                              engine::GameObject* animated = engine::GameObject::Create("Model", root->GetTransform());
                              // Size and offset sit on an object below "Model", so what the
                              // animator writes to "Model" does not overwrite them.
                              engine::GameObject* model = engine::GameObject::Create("Pose", animated->GetTransform());
                              const auto bodyMesh = body->meshes.at("Body");
                              const engine::Bounds bounds = bodyMesh->GetBounds();
                              // For a height of 0.42, a body 2 units tall with its lowest point at
                              // -0.5 is scaled by 0.21 and raised by 0.105, which puts that point
                              // at 0. The lower limit of 0.001 prevents a division by zero for a
                              // flat mesh.
                              const float scale = height / std::max(bounds.Size().y, 0.001f);
                              model->GetTransform()->SetLocalScale({scale, scale, scale});
                              model->GetTransform()->SetLocalPosition({0, -bounds.Min().y * scale, 0});
                              MeshObject("Body", model->GetTransform(), bodyMesh, skin);
                              Vector3 head;
                              for (const auto& bone : body->bones)
                                  if (bone.name == "Head") head = bone.position;
                              // The eye parts are placed relative to the head bone, so its
                              // position is added. Both eyes use the one "Eye" mesh and differ
                              // only in position and rotation.
                              for (const char* eye : {"EyeL", "EyeR"}) {
                                  const auto& part = body->parts.at(eye);
                                  engine::MeshRenderer* r =
                                      MeshObject(eye, model->GetTransform(), body->meshes.at("Eye"), body->materials.at("Eye"));
                                  r->GetTransform()->SetLocalPosition(head + part.position);
                                  r->GetTransform()->SetLocalRotation(part.rotation);
                              }
                              auto* animator = root->AddComponent<engine::Animator>();
                              // The graph is set before SnakeSegment receives the animator, so the
                              // segment never gets one without a controller.
                              animator->SetController(graph);
                              root->AddComponent<SnakeSegment>()->Setup(id, animator);
                              return root;
                          }};
}

// Each call gives a new material that the caller may change freely. If the emoji yields no
// texture, the material is still returned, without a main texture.
std::shared_ptr<engine::Material> SnakeArt::ParticleMaterial(char32_t emoji) const {
    auto material = std::make_shared<engine::Material>("Particles");
    if (auto texture = engine::EmojiSprite::RenderTexture(emoji, std::nullopt, 64)) material->SetMainTexture(texture);
    material->SetColor(Color::White());
    return material;
}

}  // namespace Game::MiniGames::Snake
