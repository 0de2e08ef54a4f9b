#pragma once
// Geometry kept on the CPU and uploaded to the GPU lazily (when the version changes). Triangles are
// wound clockwise as seen from the front, like every mesh the engine makes. Vertex attributes other
// than positions are optional; one whose length differs from the vertex count is not drawn.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"

namespace engine {

// Up to four bones per vertex; unused slots have weight 0.
struct BoneWeight {
    int boneIndex0 = 0, boneIndex1 = 0, boneIndex2 = 0, boneIndex3 = 0;
    float weight0 = 0, weight1 = 0, weight2 = 0, weight3 = 0;
};

class Mesh {
public:
    struct BlendShapeFrame {
        float weight = 100;  // the shape weight at which these deltas apply in full
        std::vector<Vector3> deltaVertices;
        std::vector<Vector3> deltaNormals;   // empty: no normal change
        std::vector<Vector3> deltaTangents;  // empty: no tangent change
    };
    struct BlendShape {
        std::string name;
        std::vector<BlendShapeFrame> frames;  // ascending weight
    };

    Mesh();
    explicit Mesh(std::string name);
    // A copy is a separate mesh (its own id and GPU buffers): the private copy of a shared mesh.
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);
    ~Mesh();
    std::shared_ptr<Mesh> Clone() const { return std::make_shared<Mesh>(*this); }

    const std::string& GetName() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Removes all vertex data, triangles and blend shapes.
    void Clear();

    int VertexCount() const { return static_cast<int>(vertices_.size()); }
    const std::vector<Vector3>& GetVertices() const { return vertices_; }
    void SetVertices(std::vector<Vector3> v);
    const std::vector<Vector3>& GetNormals() const { return normals_; }
    void SetNormals(std::vector<Vector3> n);
    // w is the bitangent sign: bitangent = cross(normal, tangent.xyz) * w.
    const std::vector<Vector4>& GetTangents() const { return tangents_; }
    void SetTangents(std::vector<Vector4> t);
    const std::vector<Vector2>& GetUV() const { return uv_; }
    void SetUV(std::vector<Vector2> uv);
    const std::vector<Vector2>& GetUV2() const { return uv2_; }
    void SetUV2(std::vector<Vector2> uv);
    const std::vector<Color>& GetColors() const { return colors_; }
    void SetColors(std::vector<Color> c);

    int SubMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    void SetSubMeshCount(int count);
    // Index triples into the vertices. Out-of-range indices or a length not divisible by 3 are
    // rejected with a logged error (the sub-mesh keeps its previous triangles).
    bool SetTriangles(std::vector<int> triangles, int subMesh = 0);
    const std::vector<int>& GetTriangles(int subMesh) const;
    // Every sub-mesh's triangles, in sub-mesh order. Triangle i (as physics reports it) is
    // entries 3i, 3i+1, 3i+2 of this list.
    std::vector<int> GetTriangles() const;
    int TriangleCount() const;

    // Unit-length (or empty) bone weights, one per vertex; bind poses are the inverse of each bone's
    // local-to-world matrix (relative to the renderer) when the mesh was bound.
    const std::vector<BoneWeight>& GetBoneWeights() const { return boneWeights_; }
    void SetBoneWeights(std::vector<BoneWeight> w);
    const std::vector<Matrix4x4>& GetBindPoses() const { return bindPoses_; }
    void SetBindPoses(std::vector<Matrix4x4> p);

    int BlendShapeCount() const { return static_cast<int>(blendShapes_.size()); }
    // Adds a frame to the named shape (a new shape when the name is new). Deltas must have one entry
    // per vertex; a bad frame is rejected with a logged error.
    bool AddBlendShapeFrame(const std::string& shapeName, float frameWeight,
                            std::vector<Vector3> deltaVertices, std::vector<Vector3> deltaNormals = {},
                            std::vector<Vector3> deltaTangents = {});
    int GetBlendShapeIndex(const std::string& name) const;  // -1 when absent
    std::string GetBlendShapeName(int index) const;
    const std::vector<BlendShape>& GetBlendShapes() const { return blendShapes_; }
    void ClearBlendShapes();

    // Smooth normals: area-weighted face normals summed per vertex (split vertices stay split).
    void RecalculateNormals();
    // Tangents from uv; needs normals and uv, else logs and leaves tangents empty. Both recalculations
    // reuse their storage, so a mesh recalculated every step allocates nothing.
    void RecalculateTangents();
    void RecalculateBounds();
    // Local-space box; set when vertices are set, or explicitly.
    Bounds GetBounds() const { return bounds_; }
    void SetBounds(const Bounds& b) { bounds_ = b; }

    // Meshes rewritten often (skinning output, sprites, particles) stream their buffers.
    void MarkDynamic() { dynamic_ = true; }
    bool IsDynamic() const { return dynamic_; }

    // For GPU caches: a process-unique id, a counter bumped by every change, and a token that expires
    // with the mesh.
    std::uint64_t Id() const { return id_; }
    std::uint64_t Version() const { return version_; }
    std::weak_ptr<const void> AliveToken() const { return alive_; }
    // Vertex data was written through a route the setters do not see.
    void MarkChanged() { ++version_; }

    // Skinning writes positions and normals in place without reallocating.
    std::vector<Vector3>& MutableVertices() { return vertices_; }
    std::vector<Vector3>& MutableNormals() { return normals_; }

private:
    void Touch() { ++version_; }

    std::string name_;
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector4> tangents_;
    std::vector<Vector2> uv_;
    std::vector<Vector2> uv2_;
    std::vector<Color> colors_;
    std::vector<std::vector<int>> subMeshes_;
    std::vector<BoneWeight> boneWeights_;
    std::vector<Matrix4x4> bindPoses_;
    std::vector<BlendShape> blendShapes_;
    std::vector<Vector3> tangentScratch_;  // kept between recalculations; never copied
    Bounds bounds_;
    bool dynamic_ = false;
    std::uint64_t id_;
    std::uint64_t version_ = 1;
    std::shared_ptr<int> alive_;
};

}  // namespace engine
