/*
 * Computes the pet's body from formulas: a skinned blob with mouth blend shapes, the face parts,
 * their textures and materials, and the data its springs need. GenerateBody lays a longitude and
 * latitude grid, shapes it into the neutral mesh, then measures the blend shapes, key points and
 * spring links from that mesh, so these steps keep their order. The grid's vertex numbering is
 * shared by them all; changing it changes the triangles, duplicates, key points and links
 * together. Ship then repacks the finished result, with the meshes and links in a binary file and
 * the rest left as JSON.
 */
#include "BodyGenerator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "care/prefab/QuorbelineBody.h"
#include "care/prefab/QuorbelineBodyFile.h"
#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "pet/view/body/MeshJson.h"
#include "ui/kit/style/Palette.h"

namespace PetTools {

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using Game::Quorbeline::View::Body::MeshJson;
using UI::Kit::Style::Palette;

constexpr float kPi = 3.14159265358979f;
constexpr float kDeg = kPi / 180.0f;

// The blob's half extents: the face lies near z = 7.4, between the drag planes at 7 and 8.
constexpr float kRx = 8.0f, kRy = 6.6f, kRz = 7.4f;
// Bands, not lines of vertices: 72 by 112 bands take 73 by 113 vertices, 8249 in all. The last
// column repeats the place of the first with another uv.
constexpr int kRows = 72;     // latitude bands
constexpr int kColumns = 112;  // longitude bands; the uv seam runs down the back
constexpr int kChunkSize = 8;

// Also works with a above b, and then rises as x falls: Smoothstep(0.1, -0.9, -0.4) is 0.5. Equal
// edges would divide by zero.
float Smoothstep(float a, float b, float x) {
    const float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Latitude and longitude crowd towards the face, where the mouth needs the detail.
float Latitude(int row) {
    // Runs from -90 at row 0 through -14 at row 36 to 90 at row 72. Rows lie about 1 degree apart
    // in the middle and 5 to 6 near the poles. The slope stays positive throughout, so rows do not
    // cross.
    const float t = -1.0f + 2.0f * static_cast<float>(row) / kRows;
    return 90.0f * t * (0.4f + 0.6f * t * t) - 14.0f * (1 - t * t);
}
float Longitude(int column) {
    // Column 56 is the front at 0 and the ends are -180 and 180; steps grow from about 0.7 degrees
    // in front to 5.7 at the back.
    const float s = -1.0f + 2.0f * static_cast<float>(column) / kColumns;
    return 180.0f * s * (0.22f + 0.78f * std::abs(s));
}

// The blob's surface at longitude theta, latitude phi (degrees): squat, wider low, flat underneath.
Vector3 Surface(float theta, float phi) {
    // Longitude 0 faces +z, so (0, 0) gives (0, 0, 7.4). Below the line at -4.752 heights are
    // pressed to 0.28 of their distance, which puts the bottom pole at about -5.27 instead of
    // -6.6. At a pole cp is practically zero, so its longitudes meet in one point.
    const float sp = std::sin(phi * kDeg), cp = std::cos(phi * kDeg);
    const float widen = 1.0f + 0.07f * (-sp) - 0.04f * std::max(sp, 0.0f);
    float y = sp * kRy * (sp > 0 ? 0.96f : 1.0f);
    const float flat = -0.72f * kRy;
    if (y < flat) y = flat + (y - flat) * 0.28f;
    return {cp * std::sin(theta * kDeg) * kRx * widen, y, cp * std::cos(theta * kDeg) * kRz * widen};
}

Vector3 SurfaceNormal(float theta, float phi) {
    const float e = 0.05f;
    const Vector3 du = Surface(theta + e, phi) - Surface(theta - e, phi);
    const Vector3 dv = Surface(theta, phi + e) - Surface(theta, phi - e);
    Vector3 n = Vector3::Cross(dv, du).Normalized();
    // The origin lies inside the blob, so a normal pointing against the surface point faces
    // inwards and is turned round. Where the cross product comes to nothing, as it can at a pole,
    // the next line picks straight up or down.
    if (Vector3::Dot(n, Surface(theta, phi)) < 0) n = n * -1.0f;
    if (n.SqrMagnitude() == 0) n = phi > 0 ? Vector3::Up() : Vector3::Down();
    return n;
}

// The mouth: an ellipse of half width a and half height b (degrees) round phiM, its corners raised by c.
struct Mouth {
    // c is the corners' lift and may be negative, as in Sad, which pulls them down. The neutral a
    // and b are divisors throughout, so they must not be zero.
    float a = 11.0f, b = 4.2f, c = 3.2f, phiM = -17.0f;
};
constexpr Mouth kNeutral{};
// The reach has to exceed the half width and half height of each shape, or Remap would fold the
// skin. The largest in use are 13.5 against 30 and 10.5 against 15.
constexpr float kMouthReachX = 30.0f, kMouthReachY = 15.0f;
// Beyond the reach the mouth's lift and corners fade out, gone before either pole: a pole's
// duplicates sit at one point, and any offset that differs between their longitudes tears the skin there.
constexpr float kMouthFadeY = 70.0f;

// u counts half widths from the middle. The lift grows with its square and stays at c beyond the
// corner: in the neutral mouth, u = 0.5 gives 0.8 and u = 1 gives 3.2.
float Corner(const Mouth& m, float u) { return m.c * std::min(u * u, 1.0f); }

// Maps a distance from the mouth's centre line through the neutral and the target ellipse, so that
// what is inside the neutral mouth stays inside the target one and nothing folds over.
float Remap(float x, float from, float to, float reach) {
    // Two straight pieces that meet at the ellipse's edge and end at the reach, where nothing
    // moves. For Yawn's height (4.2 to 10.5, reach 15), 2.1 goes to 5.25, 4.2 to 10.5, 9.6 to
    // 12.75 and 15 stays.
    const float ax = std::abs(x);
    if (ax >= reach) return x;
    const float out = ax <= from ? ax * to / from : to + (ax - from) * (reach - to) / (reach - from);
    return x < 0 ? -out : out;
}

struct FaceSample {
    float theta, phi;  // where the vertex moves to
    float inset;       // along the normal, negative inwards
};

// Where the mouth moves a vertex of neutral longitude theta and latitude phi when shaped like m.
FaceSample ShapeMouth(float theta, float phi, const Mouth& m) {
    // u and v measure the vertex against the neutral mouth whatever m is, so the same vertices
    // form the cavity in each shape. With m equal to kNeutral, theta and phi come back unchanged
    // and the inset alone acts. The vertical move is full within 11 degrees of longitude and gone
    // at 24.2; the sideways one is full up to 9 degrees from the mouth line and gone at 15.
    const float u = theta / kNeutral.a;
    const float y = phi - kNeutral.phiM - Corner(kNeutral, u);
    const float v = y / kNeutral.b;
    const float across = 1.0f - Smoothstep(1.0f, 2.2f, std::abs(u));
    const float along = 1.0f - Smoothstep(kMouthReachY * 0.6f, kMouthReachY, std::abs(y));
    const float yShaped = Remap(y, kNeutral.b, m.b, kMouthReachY);
    const float phiShaped = m.phiM + Corner(m, u) + yShaped;
    const float thetaShaped = Remap(theta, kNeutral.a, m.a, kMouthReachX);
    // Both poles lie at least 73 degrees from the mouth line, beyond the 70 where this reaches
    // zero, so their latitude is left alone.
    const float fade = 1.0f - Smoothstep(kMouthReachY, kMouthFadeY, std::abs(y));
    FaceSample s;
    s.phi = phi + across * fade * (phiShaped - phi);
    s.theta = theta + along * (thetaShaped - theta);
    // Inside the ellipse the cavity; round it a lip ring a little proud of the face.
    const float e = u * u + v * v;
    // Half the opening as a length on the surface, so a wider mouth is also deeper: the neutral
    // 4.2 degrees give 0.48 and a depth of 0.74, Yawn's 10.5 give 1.21 and 1.32. The constant 0.35
    // keeps some hollow even in CloseMouth.
    const float openArc = m.b * kDeg * kRy;
    const float depth = 0.8f * openArc + 0.35f;
    const float cavity = e < 1 ? std::sqrt(1 - e) : 0.0f;
    // A bump that peaks at 0.07 just outside the rim, at e = 1.3, and has died away in the middle
    // of the mouth.
    const float lip = std::exp(-std::pow((e - 1.3f) / 0.4f, 2.0f)) * 0.07f;
    s.inset = lip - depth * cavity;
    return s;
}

Vector3 PlaceMouth(float theta, float phi, const Mouth& m) {
    const FaceSample s = ShapeMouth(theta, phi, m);
    return Surface(s.theta, s.phi) + SurfaceNormal(s.theta, s.phi) * s.inset;
}

// parent is an index into kBones, -1 for none. Root stands at the height where Surface starts to
// flatten, so scaling it squashes the blob towards its base.
struct Bone {
    std::string name;
    int parent;
    Vector3 position;  // world, at rest (the pet's transform stays identity)
};
const std::array<Bone, 3> kBones = {{{"Root", -1, {0, -0.72f * kRy, 0}}, {"Spine", 0, {0, -1.0f, 0}}, {"Head", 1, {0, 1.8f, 0}}}};

// Smooth normals with the seam and pole duplicates averaged, so the blob shows no crease.
void JoinedNormals(engine::Mesh& mesh, const std::vector<std::vector<int>>& joined) {
    // Needs the triangles set beforehand. The sums read the mesh's own normals while the results
    // go into a copy; writing in place would feed averaged normals into the next duplicate, and
    // the two sides of the seam would differ.
    mesh.RecalculateNormals();
    auto normals = mesh.GetNormals();
    for (std::size_t v = 0; v < joined.size(); ++v) {
        if (joined[v].empty()) continue;
        Vector3 sum = mesh.GetNormals()[v];
        for (int o : joined[v]) sum += mesh.GetNormals()[o];
        normals[v] = sum.Normalized();
    }
    mesh.SetNormals(std::move(normals));
}

struct Grid {
    std::vector<float> theta, phi;  // per vertex
    // For each vertex, the others at the same place; empty for most, and mutual where filled.
    std::vector<std::vector<int>> joined;
    std::vector<int> triangles;
};

int Index(int row, int column) { return row * (kColumns + 1) + column; }

Grid MakeGrid() {
    Grid g;
    // Rows near the mouth bend with its smile, so the cavity's edges run along them, not across.
    for (int r = 0; r <= kRows; ++r)
        for (int c = 0; c <= kColumns; ++c) {
            const float theta = Longitude(c), phi = Latitude(r);
            const float u = theta / kNeutral.a;
            // Full within 9 degrees of the mouth's latitude and 11 of its middle. At theta 11 a
            // row at -17 moves to -13.8, exactly on the neutral mouth's raised centre line.
            const float bend = (1.0f - Smoothstep(1.0f, 2.2f, std::abs(u))) *
                               (1.0f - Smoothstep(kMouthReachY * 0.6f, kMouthReachY, std::abs(phi - kNeutral.phiM)));
            g.theta.push_back(theta);
            g.phi.push_back(phi + Corner(kNeutral, u) * bend);
        }
    const int count = static_cast<int>(g.theta.size());
    g.joined.assign(count, {});
    for (int r = 0; r <= kRows; ++r) {
        if (r == 0 || r == kRows) {
            for (int c = 0; c <= kColumns; ++c)
                for (int o = 0; o <= kColumns; ++o)
                    if (o != c) g.joined[Index(r, c)].push_back(Index(r, o));
        } else {
            g.joined[Index(r, 0)].push_back(Index(r, kColumns));
            g.joined[Index(r, kColumns)].push_back(Index(r, 0));
        }
    }
    // Clockwise from outside: Cross(b - a, c - a) points outwards.
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            const int a = Index(r, c), b = Index(r + 1, c), d = Index(r, c + 1), e = Index(r + 1, c + 1);
            // In the bottom row a and d are the same pole point, and in the top row b and e are,
            // so one triangle of each such quad has no area and is left out.
            if (r != 0) g.triangles.insert(g.triangles.end(), {a, d, b});
            if (r != kRows - 1) g.triangles.insert(g.triangles.end(), {d, e, b});
        }
    return g;
}

// Builds the neutral mesh completely, normals included, before the shapes, since each shape is
// stored as its difference from it. The shapes keep the order of the list, and that order is their
// index later on.
std::shared_ptr<engine::Mesh> MakeBody(const Grid& g, const std::vector<std::pair<std::string, Mouth>>& shapes) {
    auto mesh = std::make_shared<engine::Mesh>("QuorbelineBody");
    const int count = static_cast<int>(g.theta.size());
    std::vector<Vector3> vertices(count);
    std::vector<Vector2> uv(count);
    std::vector<Color> colors(count);
    std::vector<engine::BoneWeight> weights(count);
    const Color cavity = Palette::Ink;
    for (int v = 0; v < count; ++v) {
        vertices[v] = PlaceMouth(g.theta[v], g.phi[v], kNeutral);
        // Undoes Index to get the row and column back for the uv.
        const int r = v / (kColumns + 1), c = v % (kColumns + 1);
        uv[v] = {static_cast<float>(c) / kColumns, static_cast<float>(r) / kRows};
        const float u = g.theta[v] / kNeutral.a;
        const float y = (g.phi[v] - kNeutral.phiM - Corner(kNeutral, u)) / kNeutral.b;
        const float e = u * u + y * y;
        // Uses the same measure e as ShapeMouth. The ink is full up to 0.7 and gone at 0.98, just
        // inside the rim at 1, so the lips keep the skin's colour.
        const float dark = 1.0f - Smoothstep(0.7f, 0.98f, e);
        colors[v] = Color::Lerp(Palette::Surface, cavity, dark);
        // Bones 1 and 2 are Spine and Head in kBones. Below y = -2.5 a vertex follows the spine
        // alone, above 2.5 the head alone, and at 0 both by half; the weights add up to 1. Root
        // acts through its children.
        const float head = Smoothstep(-2.5f, 2.5f, vertices[v].y);
        weights[v].boneIndex0 = 1;
        weights[v].weight0 = 1 - head;
        weights[v].boneIndex1 = 2;
        weights[v].weight1 = head;
    }
    mesh->SetVertices(vertices);
    mesh->SetUV(std::move(uv));
    mesh->SetColors(std::move(colors));
    mesh->SetTriangles(g.triangles);
    JoinedNormals(*mesh, g.joined);
    mesh->SetBoneWeights(std::move(weights));
    std::vector<engine::Matrix4x4> bind;
    // Bones are unrotated and unscaled at rest, so the inverse of a bone's place is just its
    // negative translation.
    for (const auto& bone : kBones) bind.push_back(engine::Matrix4x4::Translate(bone.position * -1.0f));
    mesh->SetBindPoses(std::move(bind));
    for (const auto& [name, mouth] : shapes) {
        // Works on a copy, so the neutral vertices and normals stay as the base for the next
        // shape.
        engine::Mesh shaped = *mesh;
        std::vector<Vector3> moved(count);
        for (int v = 0; v < count; ++v) moved[v] = PlaceMouth(g.theta[v], g.phi[v], mouth);
        shaped.SetVertices(moved);
        JoinedNormals(shaped, g.joined);
        std::vector<Vector3> dv(count), dn(count);
        for (int v = 0; v < count; ++v) {
            dv[v] = moved[v] - vertices[v];
            dn[v] = shaped.GetNormals()[v] - mesh->GetNormals()[v];
        }
        mesh->AddBlendShapeFrame(name, 100, std::move(dv), std::move(dn));
    }
    return mesh;
}

// A dome facing +z, half extents w, h, d; rings of a uv disc.
std::shared_ptr<engine::Mesh> MakeDome(const std::string& name, float w, float h, float d, int rings, int segments) {
    // Vertex 0 is the tip at z = d; the rings follow and the last one lies flat at z = 0, with no
    // back. The eye, 10 rings of 36, has 361 vertices.
    auto mesh = std::make_shared<engine::Mesh>(name);
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<int> triangles;
    vertices.push_back({0, 0, d});
    uv.push_back({0.5f, 0.5f});
    for (int r = 1; r <= rings; ++r) {
        const float t = static_cast<float>(r) / rings;
        for (int s = 0; s < segments; ++s) {
            const float a = 2 * kPi * static_cast<float>(s) / segments;
            vertices.push_back({t * std::cos(a) * w, t * std::sin(a) * h, std::sqrt(std::max(0.0f, 1 - t * t)) * d});
            uv.push_back({0.5f + 0.5f * t * std::cos(a), 0.5f + 0.5f * t * std::sin(a)});
        }
    }
    // Rings count from 1 because of the tip, and the remainder closes each one onto its first
    // vertex: with 36 segments, ring(1, 36) is vertex 1 again.
    const auto ring = [segments](int r, int s) { return 1 + (r - 1) * segments + (s % segments); };
    for (int s = 0; s < segments; ++s) triangles.insert(triangles.end(), {0, ring(1, s), ring(1, s + 1)});
    for (int r = 1; r < rings; ++r)
        for (int s = 0; s < segments; ++s)
            triangles.insert(triangles.end(),
                             {ring(r, s), ring(r + 1, s), ring(r, s + 1), ring(r, s + 1), ring(r + 1, s), ring(r + 1, s + 1)});
    mesh->SetVertices(vertices);
    mesh->SetUV(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateNormals();
    return mesh;
}

// The eye's lids as blend shapes: every point of the eye pressed onto a curve of the eye's width.
void AddEyeShapes(engine::Mesh& eye, float w, float h) {
    const auto& base = eye.GetVertices();
    const auto shape = [&](const std::string& name, auto toward) {
        std::vector<Vector3> dv(base.size());
        for (std::size_t i = 0; i < base.size(); ++i) dv[i] = toward(base[i]) - base[i];
        eye.AddBlendShapeFrame(name, 100, std::move(dv));
    };
    // centre and bow are fractions of the half height h. EyesClosed has its middle at 1.6 * (-0.2
    // - 0.22) = -0.67 and its ends at -0.32, with 0.12 of the height left so the lid keeps some
    // thickness. The inner lambda copies its values because it outlives this call.
    const auto lid = [w, h](float centre, float bow, float thickness) {
        return [=](const Vector3& p) {
            const float x = p.x / w;
            return Vector3(p.x, h * (centre + bow * (1 - x * x)) + p.y * thickness, p.z * 0.5f);
        };
    };
    shape("EyesClosed", lid(-0.2f, -0.22f, 0.12f));  // asleep: a soft arc, lowest in the middle
    shape("Blink", lid(-0.12f, -0.08f, 0.1f));
    shape("Happy", lid(0.05f, 0.42f, 0.2f));         // a smiling arch
    // Only what lies above -0.1 h moves, pressed to 0.4 of its distance: the top at 1.6 comes down
    // to 0.54, and the two halves still meet at the line.
    shape("Tiered", [h](const Vector3& p) {          // heavy upper lids
        return p.y > -0.1f * h ? Vector3(p.x, -0.1f * h + (p.y + 0.1f * h) * 0.4f, p.z) : p;
    });
}

std::shared_ptr<engine::Mesh> MakeBrow() {
    auto mesh = MakeDome("QuorbelineBrow", 0.95f, 0.24f, 0.16f, 4, 24);
    auto v = mesh->GetVertices();
    for (auto& p : v) p.y -= 0.2f * (p.x / 0.95f) * (p.x / 0.95f);
    mesh->SetVertices(v);
    mesh->RecalculateNormals();
    return mesh;
}

std::shared_ptr<engine::Mesh> MakeQuad(const std::string& name, float w, float h) {
    auto mesh = std::make_shared<engine::Mesh>(name);
    mesh->SetVertices({{-w / 2, -h / 2, 0}, {-w / 2, h / 2, 0}, {w / 2, h / 2, 0}, {w / 2, -h / 2, 0}});
    mesh->SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh->SetNormals({{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}});
    // Seen from +z, where the camera is.
    mesh->SetTriangles({0, 2, 1, 0, 3, 2});
    return mesh;
}

std::shared_ptr<engine::Texture2D> MakeEyeTexture() {
    constexpr int kSize = 128;
    auto tex = std::make_shared<engine::Texture2D>(kSize, kSize);
    const Color pupil = Color::Lerp(Palette::Ink, Color(0, 0, 0, 1), 0.45f);
    const Color iris = Color::Lerp(Palette::Ink, Palette::Muted, 0.55f);
    for (int py = 0; py < kSize; ++py)
        for (int px = 0; px < kSize; ++px) {
            const float x = (px + 0.5f) / kSize * 2 - 1, y = (py + 0.5f) / kSize * 2 - 1;
            const float r = std::sqrt(x * x + y * y);
            // The iris glows towards the bottom; the pupil is a soft dark core.
            const float glow = Smoothstep(0.1f, -0.9f, y) * Smoothstep(0.35f, 0.8f, r);
            Color c = Color::Lerp(pupil, iris, glow);
            const auto spot = [&](float cx, float cy, float radius) {
                const float d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
                return 1.0f - Smoothstep(radius - 0.03f, radius + 0.03f, d);
            };
            c = Color::Lerp(c, Palette::Surface, std::max(spot(0.3f, 0.38f, 0.24f), spot(-0.34f, -0.3f, 0.1f)));
            // The blends above mix alpha along with colour, so it is set back to opaque here.
            c.a = 1;
            tex->SetPixel(px, py, c);
        }
    return tex;
}

std::shared_ptr<engine::Texture2D> MakeBlushTexture() {
    constexpr int kSize = 64;
    auto tex = std::make_shared<engine::Texture2D>(kSize, kSize);
    for (int py = 0; py < kSize; ++py)
        for (int px = 0; px < kSize; ++px) {
            const float x = (px + 0.5f) / kSize * 2 - 1, y = (py + 0.5f) / kSize * 2 - 1;
            // Without the limit the alpha would rise again outside the circle: near a corner r2 is
            // about 2, and (1 - 2) squared is 1.
            const float r2 = std::min(x * x + y * y, 1.0f);
            Color c = Palette::Surface;
            c.a = (1 - r2) * (1 - r2);
            tex->SetPixel(px, py, c);
        }
    return tex;
}

nlohmann::json ColorJson(const Color& c) { return {MeshJson::Round(c.r), MeshJson::Round(c.g), MeshJson::Round(c.b), MeshJson::Round(c.a)}; }
nlohmann::json VecJson(const Vector3& v) { return {MeshJson::Round(v.x), MeshJson::Round(v.y), MeshJson::Round(v.z)}; }

// A face part placed on the surface at (theta, phi), facing along the surface.
nlohmann::json Placement(const std::string& bone, float theta, float phi, float lift, float roll) {
    // lift moves the part along the normal, and a negative one sinks it. The bone must be one of
    // kBones, since the stored position is relative to it. The roll is applied first, about the
    // part's own forward axis, and then the whole is turned to face outwards.
    const Vector3 n = SurfaceNormal(theta, phi);
    const Vector3 p = Surface(theta, phi) + n * lift;
    Vector3 head;
    for (const auto& b : kBones)
        if (b.name == bone) head = b.position;
    // World positions relative to the bone, which sits unrotated at rest.
    const engine::Quaternion rotation =
        engine::Quaternion::LookRotation(n) * engine::Quaternion::Euler(0, 0, roll);
    return {{"bone", bone},
            {"position", VecJson(p - head)},
            {"rotation", {MeshJson::Round(rotation.x), MeshJson::Round(rotation.y), MeshJson::Round(rotation.z),
                          MeshJson::Round(rotation.w)}}};
}

// The strict comparison keeps the lowest index when several vertices are equally near.
int NearestVertex(const engine::Mesh& mesh, const Vector3& point) {
    int best = 0;
    float bestDistance = 1e30f;
    for (int v = 0; v < mesh.VertexCount(); ++v) {
        const float d = (mesh.GetVertices()[v] - point).SqrMagnitude();
        if (d < bestDistance) {
            bestDistance = d;
            best = v;
        }
    }
    return best;
}

std::shared_ptr<Game::Care::UpdateableMeshBakedConnections> Bake(const engine::Mesh& mesh, const Grid& g) {
    const int count = mesh.VertexCount();
    // Duplicates share their neighbours: one place, one set of springs.
    std::vector<int> representative(count);
    // The lowest index of a group stands for it: column 112 falls back to column 0, and a pole's
    // 113 vertices to the first of their row.
    for (int v = 0; v < count; ++v) {
        representative[v] = v;
        for (int o : g.joined[v]) representative[v] = std::min(representative[v], o);
    }
    std::vector<std::set<int>> neighbours(count);
    const auto& t = g.triangles;
    for (std::size_t i = 0; i < t.size(); i += 3)
        for (int k = 0; k < 3; ++k) {
            const int a = representative[t[i + k]], b = representative[t[i + (k + 1) % 3]];
            if (a == b) continue;
            neighbours[a].insert(b);
            neighbours[b].insert(a);
        }
    auto baked = std::make_shared<Game::Care::UpdateableMeshBakedConnections>();
    baked->chunkSize = kChunkSize;
    // One flat array with eight slots per vertex: those of vertex v start at v * 8. An ordinary
    // vertex has six neighbours, so some slots stay unset.
    baked->data.resize(static_cast<std::size_t>(count) * kChunkSize);
    const auto& rest = mesh.GetVertices();
    for (int v = 0; v < count; ++v) {
        const auto& set = neighbours[representative[v]];
        std::vector<int> list(set.begin(), set.end());
        // A pole touches a whole ring; eight of it, evenly spread, hold it as well.
        if (static_cast<int>(list.size()) > kChunkSize) {
            std::vector<int> spread;
            // A pole has 112 neighbours in ring order, so this takes every fourteenth: 0, 14, 28
            // and so on up to 98.
            for (int k = 0; k < kChunkSize; ++k) spread.push_back(list[k * list.size() / kChunkSize]);
            list = spread;
        }
        for (std::size_t k = 0; k < list.size(); ++k) {
            auto& slot = baked->data[static_cast<std::size_t>(v) * kChunkSize + k];
            slot.isSetted = 1;
            slot.vertexIndex = list[k];
            // Measured from v itself on the neutral mesh, so a link's rest length belongs to the
            // unblended face.
            slot.offset = rest[list[k]] - rest[v];
            slot.distance = slot.offset.Magnitude();
        }
        baked->joinedVertices.push_back({g.joined[v]});
        // The underside rests on the floor.
        baked->verticesStaticity.push_back(Smoothstep(0.6f, 0.7f, -rest[v].y / kRy));
    }
    return baked;
}

}  // namespace

GeneratedBody GenerateBody() {
    GeneratedBody out;
    const Grid grid = MakeGrid();
    // Values are half width, half height, corner lift and centre latitude. The animator graph
    // drives these shapes by name, so the names must agree with its curves.
    const std::vector<std::pair<std::string, Mouth>> shapes = {
        {"Happy", {13.5f, 5.2f, 6.0f, -17.5f}},  {"Sad", {10.0f, 2.2f, -3.5f, -17.5f}},
        {"Hungry", {6.5f, 6.5f, 0.0f, -18.0f}},  {"Tiered", {9.0f, 1.4f, -0.5f, -18.2f}},
        {"OpenMouth", {11.0f, 9.5f, 1.5f, -18.5f}}, {"CloseMouth", {11.5f, 0.25f, 2.5f, -17.0f}},
        {"Yawn", {8.0f, 10.5f, 0.0f, -18.5f}},
    };
    const auto body = MakeBody(grid, shapes);
    // The same two sizes go to the dome and to its lids, which divide by the width to find the
    // ends of the eye.
    constexpr float kEyeW = 1.25f, kEyeH = 1.6f;
    auto eye = MakeDome("QuorbelineEye", kEyeW, kEyeH, 0.55f, 10, 36);
    AddEyeShapes(*eye, kEyeW, kEyeH);
    const auto brow = MakeBrow();
    const auto jaw = MakeDome("QuorbelineJaw", 0.8f, 0.34f, 0.2f, 5, 24);
    const auto blush = MakeQuad("QuorbelineBlush", 2.5f, 1.5f);

    nlohmann::json bones = nlohmann::json::array();
    for (const auto& b : kBones) bones.push_back({{"name", b.name}, {"parent", b.parent}, {"position", VecJson(b.position)}});

    // The pet's own left is -x: it faces the camera, so that side shows on the right of the screen.
    struct Named {
        const char* type;
        float theta, phi;
    };
    const std::array<Named, 10> points = {{{"ForeheadCenter", 0, 36},
                                           {"ForeheadLeft", -24, 33},
                                           {"ForeheadRight", 24, 33},
                                           {"Nose", 0, -6},
                                           {"CheekLeft", -38, -10},
                                           {"CheekRight", 38, -10},
                                           {"Mouth", 0, -17},
                                           {"ChinCenter", 0, -32},
                                           {"ChinLeft", -18, -30},
                                           {"ChinRight", 18, -30}}};
    nlohmann::json keyPoints = nlohmann::json::array();
    out.keyPoints = std::make_shared<Game::Care::UpdateableMeshBakedKeyPoints>();
    for (const auto& p : points) {
        // Matched against the plain surface without the mouth's hollow. The index refers to the
        // body's own vertices, so the shape offsets below can be read with it directly.
        const int v = NearestVertex(*body, Surface(p.theta, p.phi));
        keyPoints.push_back({{"type", p.type}, {"vertex", v}});
        Game::Care::VertexBlends blends;
        blends.SetData(v, body->BlendShapeCount());
        for (int s = 0; s < body->BlendShapeCount(); ++s) {
            // MakeBody gives each shape a single frame, hence frames[0]. Copying this vertex's
            // offsets lets a key point follow the face without reading the mesh.
            const auto& frame = body->GetBlendShapes()[s].frames[0];
            blends.data[s].framesCount = 1;
            blends.data[s].vertexFrames = {frame.deltaVertices[v]};
            blends.data[s].normalFrames = {frame.deltaNormals[v]};
        }
        out.keyPoints->verticesBlends.push_back(std::move(blends));
    }
    out.connections = Bake(*body, grid);

    const Color shadow = Color::Lerp(Palette::Ink, Palette::Surface, 0.45f);
    Color blushTint = Palette::AccentDeep;
    blushTint.a = 0.5f;
    nlohmann::json materials = {
        {"Body",
         {{"shader", "Quorbeline/Body"},
          {"colors", {{"_Color", ColorJson(Palette::Accent)}, {"_HColor", ColorJson(Palette::Surface)},
                      {"_SColor", ColorJson(shadow)}, {"_RimColor", ColorJson(Palette::SurfaceTint)},
                      {"_DirtColor", ColorJson(Color::Lerp(Palette::Ink, Palette::Muted, 0.5f))}}},
          {"floats", {{"_Gloss", 0.45}, {"_RampThreshold", 0.42}, {"_RampSmoothing", 0.35},
                      {"_RimIntensity", 0.32}, {"_RimPower", 2.6}}}}},
        {"Eye", {{"shader", "Unlit/Texture"}, {"texture", "pet/Eye.png"}, {"colors", {{"_Color", ColorJson(Palette::Surface)}}}}},
        {"Brow", {{"shader", "Unlit/Color"}, {"colors", {{"_Color", ColorJson(Palette::Ink)}}}}},
        {"Jaw", {{"shader", "Toon/Lit"}, {"colors", {{"_Color", ColorJson(Color::Lerp(Palette::AccentDeep, Palette::Ink, 0.2f))}}}}},
        {"Blush", {{"shader", "Unlit/Transparent"}, {"texture", "pet/Blush.png"}, {"colors", {{"_Color", ColorJson(blushTint)}}}}},
    };
    constexpr float kEyeTheta = 23.0f, kEyePhi = 7.0f;
    // Left and right parts mirror theta and roll. The eyes sink by 0.2 because their flat rim
    // would otherwise stand off the curved skin; of their depth of 0.55, 0.35 still shows. The
    // cheeks' flat quads float 0.14 in front instead.
    out.description = {
        {"meshes", {{"Body", MeshJson::Write(*body)}, {"Eye", MeshJson::Write(*eye)}, {"Brow", MeshJson::Write(*brow)},
                    {"Jaw", MeshJson::Write(*jaw)}, {"Blush", MeshJson::Write(*blush)}}},
        {"bones", bones},
        {"parts",
         {{"EyeL", Placement("Head", -kEyeTheta, kEyePhi, -0.2f, 0)},
          {"EyeR", Placement("Head", kEyeTheta, kEyePhi, -0.2f, 0)},
          {"BrowL", Placement("Head", -22.0f, 21.0f, 0.02f, -8.0f)},
          {"BrowR", Placement("Head", 22.0f, 21.0f, 0.02f, 8.0f)},
          {"Jaw", Placement("Head", 0, kNeutral.phiM - 3.4f, -0.78f, 0)},
          {"BlushL", Placement("Head", -37.0f, -8.0f, 0.14f, 0)},
          {"BlushR", Placement("Head", 37.0f, -8.0f, 0.14f, 0)}}},
        {"keyPoints", keyPoints},
        {"materials", materials},
    };
    out.eyeTexture = MakeEyeTexture();
    out.blushTexture = MakeBlushTexture();
    return out;
}

// Meshes and links are taken through their JSON forms, so the binary file holds the numbers those
// forms hold rather than the values in memory.
ShippedBody Ship(const GeneratedBody& body) {
    Game::Care::QuorbelineBodyFile file;
    for (const auto& [name, mesh] : body.description.at("meshes").items()) file.meshes[name] = MeshJson::Read(mesh);
    file.connections = Game::Care::UpdateableMeshBakedConnections::FromJson(body.connections->ToJson());
    ShippedBody out;
    out.bodyFile = file.Write();
    // Covers the bytes after the header. The view points into out.bodyFile, so that string must
    // not change before the sum is done.
    const auto checksum =
        Game::Care::QuorbelineBodyFile::Checksum(std::string_view(out.bodyFile).substr(file.kHeaderSize));
    out.description = body.description;
    out.description.erase("meshes");
    // Written as sixteen hex digits with leading zeros; as text it cannot lose digits the way a
    // large JSON number can.
    out.description["bodyFile"] = {{"path", Game::Care::QuorbelineBody::kBodyFilePath},
                                   {"checksum", fmt::format("{:016x}", checksum)}};
    return out;
}

}  // namespace PetTools
