#pragma once
// Turns a block of jelly into a food where the heat point comes close: each frame every vertex moves
// from the jelly's shape towards the food's by its weight (1 jelly, 0 food), and the vertex colour's
// alpha, 1 - weight, blends the jelly texture into the food's. The melter's object carries a mesh
// filter, a mesh renderer (its material uses the melting shader) and a mesh collider.
#include <memory>
#include <string_view>
#include <vector>

#include "care/melting/MeltingConfig.h"
#include "care/melting/MeshTarget.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/render/Mesh.h"
#include "foundation/utils/events/InvokableEvent.h"

namespace Game::Melting {

class Melter final : public engine::Component {
public:
    // Shows "_MainTex" where a vertex colour's alpha is 0 and "_SecondTex" where it is 1.
    static constexpr std::string_view ShaderName = "Melting/Jelly";
    static constexpr std::string_view SecondTexture = "_SecondTex";
    static constexpr int BatchSize = 64;
    static constexpr float TiltDegrees = 15;
    static void RegisterShader();

    engine::Vector3 _heatPoint;

    void Initialize(MeltingConfig meltingStructure);
    Utils::Events::Event<>& OnFinishMelt() { return _onFinishMelt; }
    // Ends the melting at once; after the end it does nothing.
    void Finish();

    void Awake() override;
    void Update() override;

    bool IsInit() const { return _isInit; }
    bool IsFinished() const { return _isFinished; }
    float Progress() const { return _progress; }
    const std::vector<float>& Weights() const { return _baseVertexWeights; }
    const std::shared_ptr<engine::Mesh>& DisplayedMesh() const { return _mesh; }
    const MeltingConfig& Config() const { return _objConfig; }

private:
    void PrepareMeshes();
    void RunPass(float deltaTime);

    float _viewDistance = 1;
    float _fadeSpeed = 1;
    engine::AnimationCurve _accelerometerCurve;
    float _distanceCoef = 0.2f;
    MeltingConfig _objConfig;
    std::shared_ptr<engine::Mesh> _mesh;
    std::vector<float> _baseVertexWeights;
    float _progress = 0;
    MeshTarget _meshTarget;
    std::shared_ptr<engine::Mesh> _baseMesh, _fromMeshBase, _fromMeshPuddle;
    // Allocated once per initialisation and reused every frame.
    std::vector<engine::Vector3> _currentVerts, _baseVerts, _difVertices;
    std::vector<float> _weights;
    std::vector<engine::Color> _colors;
    bool _isInit = false;
    bool _isFinished = false;
    Utils::Events::InvokableEvent<> _onFinishMelt;
};

}  // namespace Game::Melting
