/*
 * Turns a shape name into a mesh by running that shape's build function on a fresh
 * PropMeshBuilder, and wraps a finished mesh and its materials into a prefab. One table holds both
 * the build functions and the material counts, so Mesh and MaterialsCount agree on which names
 * exist. A caller checks the mesh for null, reads the count, gathers that many materials and then
 * asks for the template. Template itself checks nothing.
 */
#include "pet/customization/CustomizationItemArt.h"

#include <cmath>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "pet/art/PropMeshBuilder.h"

namespace Game::Quorbeline::View::Customization {

namespace {

using Art::At;
using Art::PropMeshBuilder;
using Art::PropPose;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

// Turns the pig nose's lathe, whose profile is drawn upwards, so that its flat end looks at the
// player.
const Quaternion kFacing = Art::FacingPlayer();

using Shape = void (*)(PropMeshBuilder&);

// The material count must cover the highest material index that the build function uses: the party
// hat uses 0, 1 and 2, so it says 3.
struct ShapeEntry {
    Shape build;
    int materials;
};

// Filled on the first call and reused afterwards. The lambdas must capture nothing, since only
// then do they convert to the plain function pointer Shape.
const std::map<std::string, ShapeEntry>& Shapes() {
    static const std::map<std::string, ShapeEntry> shapes = {
        {"party-hat",
         {[](PropMeshBuilder& b) {
              // Lathe profiles are pairs of radius and height, listed here from the base up to the
              // tip.
              b.Lathe({{0, 0}, {2.3f, 0}, {2.3f, 0}, {1.2f, 2.3f}, {0.15f, 4.6f}, {0, 4.65f}}, 32, 0);
              b.Torus(2.25f, 0.32f, 1, At({0, 0.2f, 0}));
              b.Ellipsoid({0.6f, 0.6f, 0.6f}, 1, At({0, 4.8f, 0}));
              // The rings follow the cone: at height 0.95 its radius is about 1.85, at 2.05 about
              // 1.32 and at 3.15 about 0.81, against ring radii of 1.85, 1.30 and 0.75. The
              // thickness of 0.11 makes each stand out, so a change to the cone's profile needs
              // new ring numbers.
              for (int i = 0; i < 3; ++i)
                  b.Torus(1.85f - 0.55f * static_cast<float>(i), 0.11f, 2,
                          At({0, 0.95f + 1.1f * static_cast<float>(i), 0}));
          },
          3}},
        {"top-hat",
         {[](PropMeshBuilder& b) {
              // The doubled points sit at the corners of the brim and crown, where the outline
              // turns sharply.
              b.Lathe({{0, 0}, {3.6f, 0}, {3.6f, 0}, {3.6f, 0.32f}, {3.6f, 0.32f}, {2.3f, 0.32f}, {2.3f, 0.32f},
                       {2.4f, 4.0f}, {2.4f, 4.0f}, {0, 4.0f}},
                      32, 0);
              // The ribbon runs about 0.03 outside the hat's wall, which is about 2.31 wide at
              // height 0.5 and 2.33 at 1.3; at the same radius the two surfaces would fight for
              // the same pixels.
              b.Lathe({{2.33f, 0.5f}, {2.36f, 1.3f}}, 32, 1);
          },
          2}},
        {"crown",
         {[](PropMeshBuilder& b) {
              b.Lathe({{2.4f, 0}, {2.4f, 1.0f}}, 32, 0);
              for (int i = 0; i < 7; ++i) {
                  // Sine goes to x and cosine to z, so spike 0 stands at z 2.35, straight towards
                  // the player and above the front gem.
                  const float a = 2.0f * engine::Mathf::PI * static_cast<float>(i) / 7.0f;
                  const Vector3 at{std::sin(a) * 2.35f, 1.0f, std::cos(a) * 2.35f};
                  b.Lathe({{0.55f, 0}, {0.3f, 0.7f}, {0, 1.3f}}, 10, 0, At(at));
                  // The spike is 1.3 high, so a centre at 1.35 puts the ball on its tip.
                  b.Ellipsoid({0.22f, 0.22f, 0.22f}, 1, At(at + Vector3{0, 1.35f, 0}));
              }
              b.Ellipsoid({0.45f, 0.45f, 0.2f}, 1, At({0, 0.5f, 2.45f}));
          },
          2}},
        {"cat-ears",
         {[](PropMeshBuilder& b) {
              b.Torus(2.3f, 0.22f, 0, At({0, 0.15f, 0}));
              for (const float side : {-1.0f, 1.0f}) {
                  // The sign follows the side, so both ears lean outwards.
                  const Quaternion tilt = Quaternion::Euler(0, 0, -22.0f * side);
                  const Vector3 flat{1, 1, 0.45f};
                  b.Lathe({{0, 0}, {1.3f, 0}, {1.3f, 0}, {0.65f, 1.7f}, {0, 3.0f}}, 16, 0,
                          At({1.6f * side, 0.1f, 0}, tilt, flat));
                  // The inner ear has to come through the outer one: at the base the outer reaches
                  // z 0.585 (1.3 * 0.45), the inner 0.66 (0.5 + 0.8 * 0.2).
                  b.Lathe({{0, 0}, {0.8f, 0}, {0.8f, 0}, {0.38f, 1.3f}, {0, 2.1f}}, 16, 1,
                          At({1.66f * side, 0.35f, 0.5f}, tilt, {1, 1, 0.2f}));
              }
          },
          2}},
        {"clown-nose", {[](PropMeshBuilder& b) { b.Ellipsoid({0.95f, 0.9f, 0.9f}, 0, At({0, 0, 0.4f}), 12, 20); }, 1}},
        {"pig-nose",
         {[](PropMeshBuilder& b) {
              b.Lathe({{0, 0}, {1.0f, 0}, {1.05f, 0.45f}, {0.95f, 0.6f}, {0, 0.62f}}, 28, 0,
                      At({0, 0, 0}, kFacing, {1.15f, 1, 0.85f}));
              // The nostrils reach z 0.68, just past the snout's front at 0.62, so they stay
              // visible.
              for (float side : {-1.0f, 1.0f})
                  b.Ellipsoid({0.17f, 0.27f, 0.08f}, 1, At({side * 0.35f, 0, 0.6f}));
          },
          2}},
        {"beard",
         {[](PropMeshBuilder& b) {
              // Taken before the ellipsoid is added, so that Crumple starts at the ellipsoid's
              // first vertex. The centre given to Crumple repeats the ellipsoid's; move both
              // together.
              const int from = b.VertexCount();
              b.Ellipsoid({2.6f, 1.6f, 0.9f}, 0, At({0, -0.6f, 0.2f}), 12, 22);
              b.Crumple(from, {0, -0.6f, 0.2f}, 0.14f, 21);
          },
          1}},
        {"goatee",
         {[](PropMeshBuilder& b) {
              // The half turn about the forward axis makes the profile hang down: its 1.5 of
              // height runs from y 0.2 to -1.3.
              b.Lathe({{0, 0}, {0.45f, 0.2f}, {0.7f, 0.9f}, {0.55f, 1.4f}, {0, 1.5f}}, 18, 0,
                      At({0, 0.2f, 0.3f}, Quaternion::AngleAxis(180, Vector3::Forward()), {1, 1, 0.55f}));
          },
          1}},
        {"bushy-brow",
         {[](PropMeshBuilder& b) {
              const int from = b.VertexCount();
              b.Tube({{-0.95f, -0.1f, 0.15f}, {-0.4f, 0.18f, 0.2f}, {0.4f, 0.18f, 0.2f}, {0.95f, -0.1f, 0.15f}}, 0.3f, 0,
                     12);
              b.Crumple(from, {0, 0, 0.15f}, 0.05f, 3);
          },
          1}},
        {"arched-brow",
         {[](PropMeshBuilder& b) {
              b.Tube({{-0.95f, -0.25f, 0.15f}, {-0.3f, 0.3f, 0.2f}, {0.4f, 0.28f, 0.2f}, {1.0f, 0.0f, 0.15f}}, 0.13f,
                     0, 10);
          },
          1}},
        {"buck-teeth",
         {[](PropMeshBuilder& b) {
              for (float side : {-1.0f, 1.0f})
                  b.Ellipsoid({0.32f, 0.45f, 0.14f}, 0, At({side * 0.33f, -0.3f, 0.15f}));
          },
          1}},
        {"fangs",
         {[](PropMeshBuilder& b) {
              // Turned over like the goatee, so the points end at y -0.65.
              for (float side : {-1.0f, 1.0f})
                  b.Lathe({{0.2f, 0}, {0.16f, 0.3f}, {0, 0.65f}}, 12, 0,
                          At({side * 0.7f, 0, 0.2f}, Quaternion::AngleAxis(180, Vector3::Forward())));
          },
          1}},
    };
    return shapes;
}

}  // namespace

// Builds a new mesh on each call and keeps none; a caller that wants to share one has to hold on
// to it.
std::shared_ptr<engine::Mesh> CustomizationItemArt::Mesh(const std::string& shape) {
    const auto it = Shapes().find(shape);
    if (it == Shapes().end()) return nullptr;
    PropMeshBuilder b;
    it->second.build(b);
    return b.Build(shape, it->second.materials);
}

int CustomizationItemArt::MaterialsCount(const std::string& shape) {
    const auto it = Shapes().find(shape);
    return it == Shapes().end() ? 0 : it->second.materials;
}

// The closure holds its own copies of the name and the shared pointers, so mesh and materials live
// as long as the prefab can still create objects. All objects made from it share them.
engine::Prefab CustomizationItemArt::Template(const std::string& name, std::shared_ptr<engine::Mesh> mesh,
                                              std::vector<std::shared_ptr<engine::Material>> materials) {
    return engine::Prefab{name, [name, mesh, materials](engine::Transform* parent) {
                              auto* root = engine::GameObject::Create(name, parent);
                              // The renderer sits on a child, which leaves the root's own
                              // transform free of the mesh.
                              auto* holder = engine::GameObject::Create("Mesh", root->GetTransform());
                              holder->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
                              holder->AddComponent<engine::MeshRenderer>()->SetSharedMaterials(materials);
                              return root;
                          }};
}

}  // namespace Game::Quorbeline::View::Customization
