/*
 * Morphs a displayed mesh from one shape to another, vertex by vertex, around a heat point.
 * Initialize copies the settings and has PrepareMeshes build the tilted source, the target
 * differences and the starting weights; from then on each Update first checks whether the last
 * pass completed the morph and then runs another pass. A pass hands the vertex arrays to a
 * parallel job, waits for it, derives the progress from the remaining weights and uploads the
 * result. Awake must have run before Initialize, because it provides the mesh that PrepareMeshes
 * fills.
 */
#include "care/melting/Melter.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "care/melting/MeshUtils.h"
#include "care/melting/MorpherJob.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/jobs/Jobs.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

namespace Game::Melting {

void Melter::RegisterShader() {
    // Makes repeated calls harmless: a shader already known by this name is kept.
    if (engine::Shader::Find(std::string(ShaderName))) return;
    engine::ShaderDesc desc;
    desc.name = std::string(ShaderName);
    desc.file = "Melting.glsl";
    desc.cull = engine::CullMode::Off;
    desc.defaults.SetColor("_Color", engine::Color::White());
    engine::Shader::Register(std::move(desc));
}

void Melter::Awake() {
    // A mesh already in the filter is adopted, not copied, and PrepareMeshes later clears and
    // refills it.
    if (auto* filter = GetComponent<engine::MeshFilter>()) _mesh = filter->GetMesh();
    if (!_mesh) {
        _mesh = std::make_shared<engine::Mesh>("Melting");
        if (auto* filter = GetComponent<engine::MeshFilter>()) filter->SetMesh(_mesh);
    }
    _mesh->MarkDynamic();
}

void Melter::Initialize(MeltingConfig meltingStructure) {
    // Checked before any member changes, so a rejected config leaves the current state as it was.
    if (!meltingStructure.jellyMesh || !meltingStructure.foodMesh)
        throw std::invalid_argument("melting needs the jelly and the food mesh");
    _objConfig = std::move(meltingStructure);
    const MelterSettingsConfig defaults;
    // Settings are optional; without them the default-constructed values apply, such as a view
    // distance of 1 and a distance factor of 0.2.
    const MelterSettingsConfig& settings = _objConfig.settings ? *_objConfig.settings : defaults;
    _viewDistance = settings.ViewDistance();
    _fadeSpeed = settings.FadeSpeed();
    _accelerometerCurve = settings.AccelerometerCurve();
    _distanceCoef = settings.DistanceCoef();
    PrepareMeshes();
    // Set last, so Update stays idle until the meshes and arrays exist.
    _isInit = true;
}

void Melter::PrepareMeshes() {
    if (auto* renderer = GetComponent<engine::MeshRenderer>()) {
        auto material = renderer->GetSharedMaterial();
        if (!material) {
            RegisterShader();
            material = std::make_shared<engine::Material>(std::string(ShaderName));
            renderer->SetSharedMaterial(material);
        }
        // This is the renderer's shared material, so the textures also change for whatever else
        // uses it.
        material->SetMainTexture(_objConfig.jellyTexture);
        material->SetTexture(SecondTexture, _objConfig.foodTexture);
    }
    // Both shapes get the same tilt, so vertices that matched before still match and the path
    // between them is tilted too.
    const engine::Quaternion tilt = engine::Quaternion::AngleAxis(TiltDegrees, {1, 0, 0});
    _fromMeshBase = MeshUtils::RotateMesh(*_objConfig.jellyMesh, tilt);
    _fromMeshPuddle = MeshUtils::RotateMesh(*_objConfig.foodMesh, tilt);
    _baseMesh = _fromMeshBase;

    const std::size_t count = static_cast<std::size_t>(_baseMesh->VertexCount());
    _currentVerts.assign(count, {});
    _baseVerts.assign(count, {});
    _difVertices.assign(count, {});
    _weights.assign(count, 0);
    _colors.assign(count, {});

    _baseVerts = _baseMesh->GetVertices();
    _currentVerts = _baseVerts;
    _mesh->Clear();
    _mesh->SetVertices(_baseMesh->GetVertices());
    _mesh->SetTriangles(_baseMesh->GetTriangles());
    _mesh->SetUV(_baseMesh->GetUV());
    _mesh->SetUV2(_baseMesh->GetUV2());
    _mesh->SetNormals(_baseMesh->GetNormals());
    _mesh->SetTangents(_baseMesh->GetTangents());
    _mesh->SetBounds(_baseMesh->GetBounds());
    _mesh->RecalculateBounds();
    _mesh->RecalculateNormals();

    // A fresh target drops what an earlier initialisation left; its mesh is set before Initialize
    // compares it with the base vertices.
    _meshTarget = MeshTarget{};
    _meshTarget.mesh = _fromMeshPuddle;
    _meshTarget.Initialize(_baseVerts);

    // Alpha 0 goes with weight 1: everything starts as jelly. Progress and the finished flag are
    // reset as well, so a second Initialize starts a new melting that can raise the event again.
    _colors.assign(count, engine::Color{0, 0, 0, 0});
    _baseVertexWeights.assign(count, 1.0f);
    if (auto* collider = GetComponent<engine::MeshCollider>()) collider->SetSharedMesh(_mesh);
    _mesh->SetColors(_colors);
    _progress = 0;
    _isFinished = false;
}

// Changes the flag and raises the event, nothing else: weights and progress keep their values and
// Update goes on running passes.
void Melter::Finish() {
    if (_isFinished) return;
    // Set before the event, so a listener that calls Finish again does not raise it a second time.
    _isFinished = true;
    _onFinishMelt.Invoke();
}

void Melter::Update() {
    if (!_isInit) return;
    // No two different floats are closer than denorm_min, so this holds only when progress is
    // exactly 1. It is tested before the pass, which puts the event one update after the pass that
    // turned the last vertex.
    if (std::fabs(_progress - 1.0f) < std::numeric_limits<float>::denorm_min() && !_isFinished) {
        _isFinished = true;
        _onFinishMelt.Invoke();
    }
    RunPass(engine::Time::DeltaTime());
}

void Melter::RunPass(float deltaTime) {
    // The job works on copies of the weights and differences; the weights are stored back after it
    // has completed.
    _weights = _baseVertexWeights;
    _difVertices = _meshTarget.difVertices;
    MorpherJob job;
    job.baseVertexWeights = &_weights;
    job.currentVerts = &_currentVerts;
    job.distanceCoef = _distanceCoef;
    job.heatPoint = _heatPoint;
    job.positionObj = GetTransform()->GetPosition();
    job.deltaTime = deltaTime;
    job.viewDistance = _viewDistance;
    job.fadeSpeed = _fadeSpeed;
    // The curve is read at the progress of the previous pass, since this pass's value is not known
    // yet.
    job.evalueteCurveCoef = _accelerometerCurve.Evaluate(_progress);
    job.baseVerts = &_baseVerts;
    job.difVertices = &_difVertices;
    job.colors = &_colors;
    const int count = static_cast<int>(_baseVerts.size());
    // The job holds pointers to the member arrays, so Complete must return before they are read
    // below or changed again.
    engine::Jobs::ParallelFor(count, BatchSize, [job](int i) { job.Execute(i); }).Complete();

    _mesh->SetColors(_colors);
    _baseVertexWeights = _weights;
    // Summed in double, and held below 1 while any weight is left: only a fully turned mesh reads as done.
    double sum = 0;
    bool anyLeft = false;
    for (float w : _weights) {
        sum += w;
        anyLeft = anyLeft || w > 0;
    }
    const int vertexCount = _mesh->VertexCount();
    float progress = vertexCount > 0 ? static_cast<float>(1.0 - sum / vertexCount) : 1.0f;
    // With 1000 vertices and a single weight of 0.000001 left, 1 - 0.000000001 rounds to 1 as a
    // float. The largest float below 1 is used instead, so Update does not finish early. When all
    // weights are 0 the sum is 0 and the result is exactly 1.
    if (anyLeft && progress >= 1.0f) progress = std::nextafter(1.0f, 0.0f);
    _progress = progress;
    _mesh->SetVertices(_currentVerts);
    _mesh->RecalculateBounds();
    _mesh->RecalculateNormals();
}

}  // namespace Game::Melting
