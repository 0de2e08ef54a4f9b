/*
 * Deforms a mesh on the CPU into vectors owned by the caller, leaving the source mesh as it was.
 * The rest pose is copied first, blend shape deltas are added to that copy, and the bone matrices
 * then transform the sum, so deltas are expressed in bind-pose space. Normals take part only when
 * the source has exactly one per vertex. The returned box is measured on the final positions,
 * after both stages.
 */
#include "engine/render/Skinning.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Adds the shape at weight w: below the first frame its deltas scale from zero; between frames they
// interpolate; past the last they scale on.
void AddBlendShape(const Mesh::BlendShape& shape, float w, bool withNormals, std::vector<Vector3>& pos,
                   std::vector<Vector3>& nrm) {
    const auto& frames = shape.frames;
    if (frames.empty() || w == 0.0f) return;
    auto add = [&](const Mesh::BlendShapeFrame& f, float k) {
        if (k == 0.0f) return;
        // A frame with fewer deltas than the mesh has vertices moves only the leading vertices.
        const size_t n = std::min(pos.size(), f.deltaVertices.size());
        for (size_t i = 0; i < n; ++i) pos[i] += f.deltaVertices[i] * k;
        if (withNormals && f.deltaNormals.size() == nrm.size())
            for (size_t i = 0; i < nrm.size(); ++i) nrm[i] += f.deltaNormals[i] * k;
    };
    // Frames are taken to be in ascending weight order. With a first frame at 50, w = 25 adds half
    // of its deltas; a lone frame at 100 with w = 150 adds 1.5 times its deltas.
    if (w <= frames.front().weight || frames.size() == 1) {
        // A first frame of weight 0 gives no ratio to scale by, so it adds nothing here.
        add(frames.front(), frames.front().weight != 0.0f ? w / frames.front().weight : 0.0f);
        return;
    }
    for (size_t i = 0; i + 1 < frames.size(); ++i) {
        const auto& a = frames[i];
        const auto& b = frames[i + 1];
        // The second test makes the last pair catch weights beyond the final frame. For frames at
        // 50 and 100, w = 75 gives t = 0.5, while w = 120 gives t = 1.4, so the frames count -0.4
        // and 1.4 times.
        if (w <= b.weight || i + 2 == frames.size()) {
            const float t = (w - a.weight) / (b.weight - a.weight);
            add(a, 1.0f - t);
            add(b, t);
            return;
        }
    }
}

}  // namespace

Bounds Skinning::Apply(const Mesh& source, const std::vector<float>& blendWeights,
                       const std::vector<Matrix4x4>& bones, std::vector<Vector3>& positions,
                       std::vector<Vector3>& normals) {
    const auto& srcV = source.GetVertices();
    const auto& srcN = source.GetNormals();
    const size_t n = srcV.size();
    const bool withNormals = srcN.size() == n;
    positions.assign(srcV.begin(), srcV.end());
    if (withNormals)
        normals.assign(srcN.begin(), srcN.end());
    else
        normals.clear();

    const auto& shapes = source.GetBlendShapes();
    // Shapes without a matching weight are left out, and surplus weights are ignored.
    for (size_t s = 0; s < shapes.size() && s < blendWeights.size(); ++s)
        AddBlendShape(shapes[s], blendWeights[s], withNormals, positions, normals);

    const auto& weights = source.GetBoneWeights();
    if (!bones.empty() && weights.size() == n) {
        // Rows of each bone's 3x4 part, contiguous, so blending reads 12 floats in a row.
        const int boneCount = static_cast<int>(bones.size());
        std::vector<float> rows(static_cast<size_t>(boneCount) * 12);
        for (int b = 0; b < boneCount; ++b) {
            // The source is column-major, so the translation in m[12..14] lands in r[3], r[7] and
            // r[11]. The bottom row is dropped, which treats the bones as affine.
            const float* m = bones[static_cast<size_t>(b)].m;
            float* r = &rows[static_cast<size_t>(b) * 12];
            for (int row = 0; row < 3; ++row)
                for (int col = 0; col < 4; ++col) r[row * 4 + col] = m[col * 4 + row];
        }
        for (size_t i = 0; i < n; ++i) {
            const BoneWeight& bw = weights[i];
            const int idx[4] = {bw.boneIndex0, bw.boneIndex1, bw.boneIndex2, bw.boneIndex3};
            const float wt[4] = {bw.weight0, bw.weight1, bw.weight2, bw.weight3};
            float m[12] = {};
            float total = 0.0f;
            for (int k = 0; k < 4; ++k) {
                if (wt[k] <= 0.0f || idx[k] < 0 || idx[k] >= boneCount) continue;
                const float* r = &rows[static_cast<size_t>(idx[k]) * 12];
                const float w = wt[k];
                for (int e = 0; e < 12; ++e) m[e] += r[e] * w;
                total += w;
            }
            // A vertex with no usable influence keeps its blend-shaped position instead of
            // collapsing to the origin through a zero matrix.
            if (total <= 0.0f) continue;
            // Skipped or uneven influences are made up for by rescaling. Weights 0.5 and 0.3 total
            // 0.8, so the blended matrix is multiplied by 1.25; otherwise the vertex would be
            // pulled towards the origin.
            if (std::abs(total - 1.0f) > 1e-4f) {
                const float inv = 1.0f / total;
                for (float& e : m) e *= inv;
            }
            const Vector3 p = positions[i];
            positions[i] = {m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3],
                            m[4] * p.x + m[5] * p.y + m[6] * p.z + m[7],
                            m[8] * p.x + m[9] * p.y + m[10] * p.z + m[11]};
            // Normals are directions, so the translation column is left out.
            if (withNormals) {
                const Vector3 q = normals[i];
                normals[i] =
                    Vector3{m[0] * q.x + m[1] * q.y + m[2] * q.z, m[4] * q.x + m[5] * q.y + m[6] * q.z,
                            m[8] * q.x + m[9] * q.y + m[10] * q.z};
            }
        }
    }
    // Runs even without bones, since blend deltas change the length of normals too.
    if (withNormals)
        for (auto& q : normals) q = q.Normalized();

    Bounds b;
    if (n > 0) {
        // Starting from a real vertex keeps the origin out of the box; a mesh without vertices
        // returns a default Bounds.
        Vector3 lo = positions[0], hi = positions[0];
        for (const auto& p : positions) {
            lo = Vector3::Min(lo, p);
            hi = Vector3::Max(hi, p);
        }
        b.SetMinMax(lo, hi);
    }
    return b;
}

}  // namespace engine
