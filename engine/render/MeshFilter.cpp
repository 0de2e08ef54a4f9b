#include "engine/render/MeshFilter.h"

namespace engine {

std::shared_ptr<Mesh> MeshFilter::GetMesh() {
    if (!owned_) {
        mesh_ = mesh_ ? mesh_->Clone() : std::make_shared<Mesh>();
        owned_ = true;
    }
    return mesh_;
}

}  // namespace engine
