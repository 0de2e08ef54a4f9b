/*
 * Turns the live particles of the sibling ParticleSystem into one mesh of quads, rebuilt for each
 * camera because the corners depend on that camera's right and up axes. The draw call points at
 * this single mesh rather than copying it, so the geometry holds only until the next CollectDraws.
 * GetBounds walks the same particles separately to give a world box.
 */
#include "engine/render/ParticleSystemRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture2D.h"

namespace engine {

ParticleSystemRenderer::ParticleSystemRenderer() : mesh_("Particles") {
    mesh_.MarkDynamic();
}

const std::shared_ptr<Material>& ParticleSystemRenderer::SharedDefaultMaterial() {
    // Built once on the first call and then shared, so changing this material changes it for every
    // renderer that falls back to it.
    static const std::shared_ptr<Material> m = [] {
        auto tex = std::make_shared<Texture2D>(64, 64);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                // Maps texel centres to -1..1 about the middle of the texture: x = 0 gives -0.984
                // and x = 63 gives 0.984.
                const float dx = (x + 0.5f) / 32.0f - 1.0f, dy = (y + 0.5f) / 32.0f - 1.0f;
                const float a = Mathf::SmoothStep(1.0f, 0.0f, std::sqrt(dx * dx + dy * dy));
                tex->SetPixel(x, y, Color(1, 1, 1, a));
            }
        tex->Apply();
        auto mat = std::make_shared<Material>("Particles");
        mat->SetMainTexture(tex);
        return mat;
    }();
    return m;
}

Bounds ParticleSystemRenderer::GetBounds() const {
    const auto* ps = GetComponent<ParticleSystem>();
    const Transform* t = GetTransform();
    Bounds b(t->GetPosition(), Vector3::Zero());
    if (!ps || ps->ParticleCount() == 0) return b;
    const bool local = ps->Main().simulationSpace == ParticleSystemSimulationSpace::Local;
    const Matrix4x4 m = t->LocalToWorldMatrix();
    float maxSize = 0;
    bool first = true;
    for (const auto& p : ps->Particles()) {
        const Vector3 w = local ? m.MultiplyPoint3x4(p.position) : p.position;
        // The first particle replaces the starting box, otherwise the emitter's position would be
        // included even when world-space particles are far from it.
        if (first) {
            b = Bounds(w, Vector3::Zero());
            first = false;
        } else {
            b.Encapsulate(w);
        }
        // The box holds only centres so far. The largest current width or height widens it for the
        // quads; z is left out because quads are flat.
        const Vector3 s = ps->CurrentSize(p);
        maxSize = std::max({maxSize, s.x, s.y});
    }
    b.Expand(maxSize);
    return b;
}

void ParticleSystemRenderer::CollectDraws(const Camera& camera, std::vector<DrawCall>& out) {
    const auto* ps = GetComponent<ParticleSystem>();
    if (!ps || ps->ParticleCount() == 0) return;
    const Transform* ct = camera.GetTransform();
    const Vector3 right = ct->Right(), up = ct->Up();
    const bool local = ps->Main().simulationSpace == ParticleSystemSimulationSpace::Local;
    const Matrix4x4 m = GetTransform()->LocalToWorldMatrix();
    const size_t n = static_cast<size_t>(ps->ParticleCount());
    std::vector<Vector3> v;
    std::vector<Vector2> uv;
    std::vector<Color> c;
    std::vector<int> tris;
    v.reserve(n * 4);
    uv.reserve(n * 4);
    c.reserve(n * 4);
    tris.reserve(n * 6);
    for (const auto& p : ps->Particles()) {
        const Vector3 center = local ? m.MultiplyPoint3x4(p.position) : p.position;
        // Half sizes, since the corners lie at centre plus or minus r and u.
        const Vector3 size = ps->CurrentSize(p) * 0.5f;
        // Only the z rotation counts. At 90 degrees r points along -up and u along right, which is
        // a clockwise quarter turn.
        const float a = p.rotation3D.z * Mathf::Deg2Rad, cs = std::cos(a), sn = std::sin(a);
        // A positive z rotation turns the quad clockwise as the camera sees it.
        const Vector3 r = (right * cs - up * sn) * size.x, u = (up * cs + right * sn) * size.y;
        const Color col = ps->CurrentColor(p);
        // Index of this quad's first vertex; the second particle has base 4 and triangles 4, 5, 6
        // and 4, 6, 7.
        const int base = static_cast<int>(v.size());
        v.insert(v.end(), {center - r - u, center - r + u, center + r + u, center + r - u});
        uv.insert(uv.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        c.insert(c.end(), {col, col, col, col});
        tris.insert(tris.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    mesh_.Clear();
    mesh_.SetVertices(std::move(v));
    mesh_.SetUV(std::move(uv));
    mesh_.SetColors(std::move(c));
    mesh_.SetTriangles(std::move(tris));
    // The vertices are already in world space, so objectToWorld keeps its default.
    DrawCall d;
    d.mesh = &mesh_;
    d.material = MaterialFor(0);
    d.overrides = Overrides();
    out.push_back(d);
}

const std::shared_ptr<Material>& ParticleSystemRenderer::DefaultMaterial() const {
    return SharedDefaultMaterial();
}

}  // namespace engine
