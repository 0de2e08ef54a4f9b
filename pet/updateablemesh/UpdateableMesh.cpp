/*
 * Simulates a soft body by handing vertex buffers to background jobs and copying each result into
 * a mesh. Start takes the rest shape from a cloned mesh, checks the bake against it and fills the
 * buffers; without a fitting bake _buffersReady stays false and the loop refuses to start.
 * FixedUpdate counts down a delayed stop and otherwise calls Step, which waits for the running job
 * before it touches anything the job uses. Updaters see the body through _meshData alone, so it
 * has to follow each change of the buffers.
 */
#include "pet/updateablemesh/UpdateableMesh.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Game::Care {

// Waits for the running job, which may still be using the vectors that are freed right after this.
UpdateableMesh::~UpdateableMesh() { _activeJobHandle.Complete(); }

void UpdateableMesh::Awake() { PreInitialize(); }

// Runs from Awake, from Start and from outside, so a mesh already taken ends it at once and no
// second clone is made. If no mesh was found, the next call tries again.
void UpdateableMesh::PreInitialize() {
    if (_mesh) return;
    // The body is deformed in place, so it gets a mesh of its own; the renderer's copy wins.
    if (auto* filter = GetComponent<engine::MeshFilter>(); filter && filter->GetSharedMesh()) {
        _mesh = filter->GetSharedMesh()->Clone();
        filter->SetSharedMesh(_mesh);
    }
    if (auto* renderer = GetComponent<engine::SkinnedMeshRenderer>(); renderer && renderer->GetSharedMesh()) {
        _mesh = renderer->GetSharedMesh()->Clone();
        renderer->SetSharedMesh(_mesh);
    }
    if (!_mesh) return;
    _verticesCount = _mesh->VertexCount();
    // Only the first submesh's triangles are kept; a mesh without submeshes gives an empty list.
    _triangles = _mesh->SubMeshCount() > 0 ? _mesh->GetTriangles(0) : std::vector<int>{};
    // Read before any pass writes into the clone, so these two stay the rest shape that the
    // buffers start from and ResetMesh returns to.
    _originalVertices = _mesh->GetVertices();
    _originalNormals = _mesh->GetNormals();
}

void UpdateableMesh::Start() {
    PreInitialize();
    SetUpBuffers();
}

// Called from Start alone, so the bake has to be set before then. The job is completed first
// because its buffers are about to be replaced, and the flags are cleared first so that each early
// return leaves the body rigid.
void UpdateableMesh::SetUpBuffers() {
    _activeJobHandle.Complete();
    _buffersReady = false;
    _hasRunJob = false;
    if (!_mesh || !bakedConnections) return;
    const auto& b = *bakedConnections;
    // Each vertex needs chunkSize slots, one join entry and one normal: 1000 vertices with a
    // chunkSize of 8 need 8000 slots, 1000 joins and 1000 normals.
    const auto count = static_cast<std::size_t>(_verticesCount);
    // The bake was valid on its own when read; here it must also fit this mesh, or the jobs would
    // read past the buffers.
    if (b.VertexCount() != _verticesCount || b.chunkSize <= 0 || b.data.size() != count * static_cast<std::size_t>(b.chunkSize) ||
        b.joinedVertices.size() != count || _originalNormals.size() != count) {
        engine::Log::Error("Soft body: the bake ({} vertices) does not fit the mesh \"{}\" ({} vertices); the body stays rigid",
                           b.VertexCount(), _mesh->GetName(), _verticesCount);
        return;
    }
    const auto outside = [&](int v) { return v < 0 || v >= _verticesCount; };
    // An unset slot may hold any index, so only set slots are checked. Joins carry no such flag,
    // so all their indices must be in range.
    const bool badSlot = std::any_of(b.data.begin(), b.data.end(),
                                     [&](const VertexConnection& c) { return c.isSetted != 0 && outside(c.vertexIndex); });
    const bool badJoin = std::any_of(b.joinedVertices.begin(), b.joinedVertices.end(), [&](const JoinedVertices& j) {
        return std::any_of(j.vertices.begin(), j.vertices.end(), outside);
    });
    if (badSlot || badJoin) {
        engine::Log::Error("Soft body: the bake of \"{}\" names a vertex outside the mesh; the body stays rigid",
                           _mesh->GetName());
        return;
    }
    _verticesConnections = b.data;
    _verticesStaticity = b.verticesStaticity;
    // Both position buffers start at rest with no velocity, so the first job begins from an
    // undeformed, still body.
    _displacedVerticesCache = _originalVertices;
    _displacedVertices = _originalVertices;
    _verticesVelocities.assign(count, engine::Vector3::Zero());
    _seamNormals.assign(count, engine::Vector3::Zero());
    _mesh->MarkDynamic();
    _buffersReady = true;
    BuildMeshData();
}

// Fills in everything an updater receives. Step later refreshes just the two position buffers, as
// only those trade places.
void UpdateableMesh::BuildMeshData() {
    _meshData.backedData = bakedConnections;
    _meshData.verticesConnections = _verticesConnections;
    _meshData.originalVertices = _originalVertices;
    _meshData.originalNormals = _originalNormals;
    _meshData.displacedVerticesCache = _displacedVerticesCache;
    _meshData.displacedVertices = _displacedVertices;
    _meshData.verticesVelocities = _verticesVelocities;
    _meshData.verticesStaticity = _verticesStaticity;
}

void UpdateableMesh::OnDestroy() {
    _running = false;
    _activeJobHandle.Complete();
}

// The pending stop is dropped before the early return, so calling this on a running body also
// keeps it running. Add an updater first: with none, Step ends the loop again straight away.
void UpdateableMesh::StartUpdateMesh() {
    _stopPending = false;
    if (_running || !_buffersReady) return;
    _running = true;
    // The first pass runs at once, so the updater has the body's data for a grab made right after.
    Step();
}

void UpdateableMesh::StopUpdateMesh(float delay) {
    if (!_running || _stopPending) return;
    _stopPending = true;
    _stopRemaining = delay;
}

void UpdateableMesh::AddMeshUpdater(std::shared_ptr<IMeshUpdater> updater) {
    if (updater) _meshUpdaters.push_back(std::move(updater));
}

// The reset is only requested here, since a job may still be using the buffers; the next Step
// carries it out. Adding another updater before that does not cancel it.
void UpdateableMesh::RemoveMeshUpdater(const std::shared_ptr<IMeshUpdater>& updater) {
    const auto it = std::find(_meshUpdaters.begin(), _meshUpdaters.end(), updater);
    if (it != _meshUpdaters.end()) _meshUpdaters.erase(it);
    _meshResettingRequired = _meshUpdaters.empty();
}

void UpdateableMesh::FixedUpdate() {
    if (!_running) return;
    if (_stopPending) {
        // Scaled time in the physics step is the sum of fixed steps.
        _stopRemaining -= engine::Time::FixedDeltaTime();
        if (_stopRemaining < 0) {
            _running = false;
            _stopPending = false;
            // The finished job's positions are not written now. They stay in _displacedVertices,
            // and the first Step after a restart puts them into the mesh.
            _activeJobHandle.Complete();
            return;
        }
    }
    Step();
}

// The order matters: complete the job, reset if asked, write, swap, then schedule. Touching the
// buffers before Complete would race with the job.
void UpdateableMesh::Step() {
    if (!_buffersReady) return;
    if (_hasRunJob) {
        _activeJobHandle.Complete();
        // Comes before WriteMesh so that the mesh shows the rest shape in this same pass.
        if (_meshResettingRequired) ResetMesh();
        WriteMesh();
        // Exchanges the vectors without copying elements. The newest positions are now in the
        // cache, where CurrentVertices finds them, and _meshData must be told of the new roles
        // before the next job.
        std::swap(_displacedVertices, _displacedVerticesCache);
        _meshData.displacedVerticesCache = _displacedVerticesCache;
        _meshData.displacedVertices = _displacedVertices;
    }
    _meshResettingRequired = false;
    // The last result is already in the mesh by now, so the loop can end itself and forget a
    // pending stop.
    if (_meshUpdaters.empty()) {
        _running = false;
        _stopPending = false;
        return;
    }
    _activeJobHandle = _meshUpdaters.back()->GetUpdateJobHandle(_meshData);
    _hasRunJob = true;
}

// Both buffers are reset because they swap roles right afterwards, and leftover velocities would
// push the body out of rest again.
void UpdateableMesh::ResetMesh() {
    std::copy(_originalVertices.begin(), _originalVertices.end(), _displacedVertices.begin());
    std::copy(_originalVertices.begin(), _originalVertices.end(), _displacedVerticesCache.begin());
    std::fill(_verticesVelocities.begin(), _verticesVelocities.end(), engine::Vector3::Zero());
}

void UpdateableMesh::WriteMesh() {
    auto& vertices = _mesh->MutableVertices();
    std::copy(_displacedVertices.begin(), _displacedVertices.end(), vertices.begin());
    _mesh->MarkChanged();
    _mesh->RecalculateNormals();
    // The engine keeps split vertices split; the seam's duplicates share one normal so no crease shows.
    auto& normals = _mesh->MutableNormals();
    if (normals.size() == static_cast<std::size_t>(_verticesCount)) {
        const auto& joined = bakedConnections->joinedVertices;
        // Sums read this snapshot, not the normals being rewritten. If vertices 3 and 7 list each
        // other with normals (1,0,0) and (0,1,0), both get (0.71,0.71,0); summing in place would
        // give 7 about (0.38,0.92,0) and leave a crease.
        std::copy(normals.begin(), normals.end(), _seamNormals.begin());
        for (std::size_t v = 0; v < joined.size(); ++v) {
            if (joined[v].vertices.empty()) continue;
            engine::Vector3 sum = _seamNormals[v];
            for (int j : joined[v].vertices) sum += _seamNormals[static_cast<std::size_t>(j)];
            normals[v] = sum.Normalized();
        }
        _mesh->MarkChanged();
    }
    // Follows the normals, since tangents are built from them, and needs uvs to work with.
    if (!_mesh->GetUV().empty()) _mesh->RecalculateTangents();
    _normalsCacheDropped = true;
}

const std::vector<engine::Vector3>& UpdateableMesh::CurrentVertices() const {
    return _buffersReady ? _displacedVerticesCache : _originalVertices;
}

// Copies the mesh's normals at most once per written pass, and only when someone asks.
const std::vector<engine::Vector3>& UpdateableMesh::CurrentNormals() {
    if (!_mesh) return _originalNormals;
    if (_normalsCacheDropped) {
        _cachedNormals = _mesh->GetNormals();
        _normalsCacheDropped = false;
    }
    return _cachedNormals;
}

// Reads the bake itself, so it answers even when the buffers were never set up. The static empty
// vector keeps the returned reference valid without a bake.
const std::vector<float>& UpdateableMesh::VertexStaticity() const {
    static const std::vector<float> kNone;
    return bakedConnections ? bakedConnections->verticesStaticity : kNone;
}

}  // namespace Game::Care
