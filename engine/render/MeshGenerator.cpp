#include "engine/render/MeshGenerator.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Mathf.h"

namespace engine {
namespace {

struct Builder {
    std::vector<Vector3> v, n;
    std::vector<Vector2> uv;
    std::vector<int> t;

    int Add(Vector3 p, Vector3 normal, Vector2 texcoord) {
        v.push_back(p);
        n.push_back(normal);
        uv.push_back(texcoord);
        return static_cast<int>(v.size()) - 1;
    }
    // Corners as seen from the front: bottom-left, top-left, top-right, bottom-right.
    void Quad(int bl, int tl, int tr, int br) { t.insert(t.end(), {bl, tl, tr, bl, tr, br}); }

    // A grid on the face with normal `normal`, centred at `center`; `up` is the face's up as seen from
    // the front, and right follows from the left-handed frame.
    void Face(Vector3 center, Vector3 normal, Vector3 up, float width, float height, int segX, int segY) {
        const Vector3 right = Vector3::Cross(up, -normal);
        const int base = static_cast<int>(v.size());
        for (int y = 0; y <= segY; ++y)
            for (int x = 0; x <= segX; ++x) {
                const float u = static_cast<float>(x) / segX, w = static_cast<float>(y) / segY;
                Add(center + right * ((u - 0.5f) * width) + up * ((w - 0.5f) * height), normal, {u, w});
            }
        for (int y = 0; y < segY; ++y)
            for (int x = 0; x < segX; ++x) {
                const int bl = base + y * (segX + 1) + x;
                Quad(bl, bl + segX + 1, bl + segX + 2, bl + 1);
            }
    }

    std::shared_ptr<Mesh> Build(const char* name) {
        auto m = std::make_shared<Mesh>(name);
        m->SetVertices(std::move(v));
        m->SetNormals(std::move(n));
        m->SetUV(std::move(uv));
        m->SetTriangles(std::move(t));
        m->RecalculateTangents();
        return m;
    }
};

}  // namespace

std::shared_ptr<Mesh> MeshGenerator::Sphere(float radius, int lon, int lat) {
    lon = std::max(3, lon);
    lat = std::max(2, lat);
    Builder b;
    for (int i = 0; i <= lat; ++i) {
        const float theta = Mathf::PI * i / lat;  // 0 at the top pole
        for (int j = 0; j <= lon; ++j) {
            const float phi = 2.0f * Mathf::PI * j / lon;
            const Vector3 dir{std::sin(theta) * std::cos(phi), std::cos(theta),
                              std::sin(theta) * std::sin(phi)};
            b.Add(dir * radius, dir, {static_cast<float>(j) / lon, 1.0f - static_cast<float>(i) / lat});
        }
    }
    // Going down (theta) and round (phi) turns the outward normal the other way, hence this order.
    for (int i = 0; i < lat; ++i)
        for (int j = 0; j < lon; ++j) {
            const int a = i * (lon + 1) + j, below = a + lon + 1;
            if (i != 0) b.t.insert(b.t.end(), {a, a + 1, below + 1});
            if (i != lat - 1) b.t.insert(b.t.end(), {a, below + 1, below});
        }
    return b.Build("Sphere");
}

std::shared_ptr<Mesh> MeshGenerator::Icosphere(float radius, int subdivisions) {
    subdivisions = std::clamp(subdivisions, 0, 6);
    const float g = (1.0f + std::sqrt(5.0f)) * 0.5f;
    std::vector<Vector3> pts = {{-1, g, 0},  {1, g, 0},  {-1, -g, 0}, {1, -g, 0}, {0, -1, g},  {0, 1, g},
                                {0, -1, -g}, {0, 1, -g}, {g, 0, -1},  {g, 0, 1},  {-g, 0, -1}, {-g, 0, 1}};
    for (auto& p : pts) p = p.Normalized();
    std::vector<int> tris = {0, 11, 5,  0, 5,  1, 0, 1, 7, 0, 7,  10, 0, 10, 11, 1, 5, 9, 5, 11,
                             4, 11, 10, 2, 10, 7, 6, 7, 1, 8, 3,  9,  4, 3,  4,  2, 3, 2, 6, 3,
                             6, 8,  3,  8, 9,  4, 9, 5, 2, 4, 11, 6,  2, 10, 8,  6, 7, 9, 8, 1};
    for (int s = 0; s < subdivisions; ++s) {
        std::map<std::pair<int, int>, int> mid;
        auto midpoint = [&](int a, int c) {
            const auto key = std::minmax(a, c);
            auto it = mid.find(key);
            if (it != mid.end()) return it->second;
            pts.push_back(((pts[a] + pts[c]) * 0.5f).Normalized());
            const int idx = static_cast<int>(pts.size()) - 1;
            mid.emplace(key, idx);
            return idx;
        };
        std::vector<int> next;
        next.reserve(tris.size() * 4);
        for (size_t i = 0; i < tris.size(); i += 3) {
            const int a = tris[i], b = tris[i + 1], c = tris[i + 2];
            const int ab = midpoint(a, b), bc = midpoint(b, c), ca = midpoint(c, a);
            next.insert(next.end(), {a, ab, ca, b, bc, ab, c, ca, bc, ab, bc, ca});
        }
        tris = std::move(next);
    }
    // The seed table's winding is not uniform; a convex shape round the origin is fixed per face.
    for (size_t i = 0; i < tris.size(); i += 3) {
        const Vector3 a = pts[tris[i]], b = pts[tris[i + 1]], c = pts[tris[i + 2]];
        if (Vector3::Dot(Vector3::Cross(b - a, c - a), a + b + c) < 0.0f) std::swap(tris[i + 1], tris[i + 2]);
    }
    Builder b;
    for (const auto& p : pts) {
        const float u = 0.5f + std::atan2(p.z, p.x) / (2.0f * Mathf::PI);
        const float w = 0.5f + std::asin(std::clamp(p.y, -1.0f, 1.0f)) / Mathf::PI;
        b.Add(p * radius, p, {u, w});
    }
    b.t = std::move(tris);
    return b.Build("Icosphere");
}

std::shared_ptr<Mesh> MeshGenerator::Box(Vector3 s) {
    Builder b;
    const Vector3 h = s * 0.5f;
    b.Face({0, 0, -h.z}, Vector3::Back(), Vector3::Up(), s.x, s.y, 1, 1);
    b.Face({0, 0, h.z}, Vector3::Forward(), Vector3::Up(), s.x, s.y, 1, 1);
    b.Face({-h.x, 0, 0}, Vector3::Left(), Vector3::Up(), s.z, s.y, 1, 1);
    b.Face({h.x, 0, 0}, Vector3::Right(), Vector3::Up(), s.z, s.y, 1, 1);
    b.Face({0, h.y, 0}, Vector3::Up(), Vector3::Forward(), s.x, s.z, 1, 1);
    b.Face({0, -h.y, 0}, Vector3::Down(), Vector3::Back(), s.x, s.z, 1, 1);
    return b.Build("Box");
}

std::shared_ptr<Mesh> MeshGenerator::Quad(float width, float height) {
    Builder b;
    b.Face(Vector3::Zero(), Vector3::Back(), Vector3::Up(), width, height, 1, 1);
    return b.Build("Quad");
}

std::shared_ptr<Mesh> MeshGenerator::Plane(float width, float depth, int segments) {
    segments = std::max(1, segments);
    Builder b;
    b.Face(Vector3::Zero(), Vector3::Up(), Vector3::Forward(), width, depth, segments, segments);
    return b.Build("Plane");
}

std::shared_ptr<Mesh> MeshGenerator::Cylinder(float radius, float height, int segments) {
    segments = std::max(3, segments);
    Builder b;
    const float hy = height * 0.5f;
    for (int i = 0; i <= segments; ++i) {
        const float phi = 2.0f * Mathf::PI * i / segments;
        const Vector3 dir{std::cos(phi), 0, std::sin(phi)};
        const float u = static_cast<float>(i) / segments;
        b.Add(dir * radius + Vector3{0, -hy, 0}, dir, {u, 0});
        b.Add(dir * radius + Vector3{0, hy, 0}, dir, {u, 1});
    }
    // Seen from outside, phi grows to the right.
    for (int i = 0; i < segments; ++i) {
        const int bl = 2 * i, tl = bl + 1, br = 2 * (i + 1), tr = br + 1;
        b.Quad(bl, tl, tr, br);
    }
    for (int cap = 0; cap < 2; ++cap) {
        const Vector3 n = cap == 0 ? Vector3::Up() : Vector3::Down();
        const int center = b.Add(n * hy, n, {0.5f, 0.5f});
        const int first = static_cast<int>(b.v.size());
        for (int i = 0; i <= segments; ++i) {
            const float phi = 2.0f * Mathf::PI * i / segments;
            const Vector3 dir{std::cos(phi), 0, std::sin(phi)};
            b.Add(dir * radius + n * hy, n, {0.5f + dir.x * 0.5f, 0.5f + dir.z * 0.5f});
        }
        for (int i = 0; i < segments; ++i) {
            if (cap == 0)
                b.t.insert(b.t.end(), {center, first + i + 1, first + i});
            else
                b.t.insert(b.t.end(), {center, first + i, first + i + 1});
        }
    }
    return b.Build("Cylinder");
}

}  // namespace engine
