#pragma once
// Base of everything a camera draws. A renderer draws while it is enabled on an active object, with its
// materials: shared ones (possibly used by many renderers) unless GetMaterial() made it its own copy.
// Visibility is recomputed after every frame from the frusta of the cameras that drew: a renderer inside
// any of them is visible; changes raise OnBecameVisible / OnBecameInvisible and the events, and a
// renderer that gets disabled while visible becomes invisible at once.
//
// Subclasses that override OnEnable or OnDisable must call the base versions.
#include <memory>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/render/GraphicsBackend.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

class Camera;
class Graphics;
class Mesh;

class Renderer : public Component {
public:
    ~Renderer() override;

    // Slot 0. Setting a shared material drops the renderer's own copy of that slot.
    std::shared_ptr<Material> GetSharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> m);
    const std::vector<std::shared_ptr<Material>>& GetSharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> m);
    // The renderer's own copy of slot 0 (made from the shared one, or from the renderer's default
    // material when it has none, on first call, then kept).
    std::shared_ptr<Material> GetMaterial();
    std::vector<std::shared_ptr<Material>> GetMaterials();
    // Makes m this renderer's own material for slot 0 (no copy is taken).
    void SetMaterial(std::shared_ptr<Material> m);

    // Within the transparent queue, lower layers, then lower orders, draw first.
    int GetSortingLayer() const { return sortingLayer_; }
    void SetSortingLayer(int layer) { sortingLayer_ = layer; }
    int GetSortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // Laid over the materials for this renderer's draws (per-renderer values without a material copy).
    const MaterialPropertyBlock& GetPropertyBlock() const { return block_; }
    void SetPropertyBlock(MaterialPropertyBlock b) { block_ = std::move(b); }

    // World-space box.
    virtual Bounds GetBounds() const;
    bool IsVisible() const { return visible_; }

    Callbacks<> BecameVisible;
    Callbacks<> BecameInvisible;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    Renderer();

    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

    // Once a frame before any camera draws (skinning, rebuilding generated geometry).
    virtual void PrepareFrame() {}
    // The draws for one camera that found the renderer inside its frustum.
    virtual void CollectDraws(const Camera& camera, std::vector<DrawCall>& out) = 0;
    // Local-space box that GetBounds transforms.
    virtual Bounds GetLocalBounds() const { return {}; }

    // What empty material slots draw with ("Lit" unless a renderer says otherwise).
    virtual const std::shared_ptr<Material>& DefaultMaterial() const;

    // One draw per sub-mesh with the matching material (the last material repeats).
    void AddMeshDraws(const Mesh& mesh, const Matrix4x4& objectToWorld, std::vector<DrawCall>& out) const;
    // The material for a slot, or the default material when the slot is empty.
    const Material* MaterialFor(size_t slot) const;
    const MaterialPropertyBlock* Overrides() const { return block_.IsEmpty() ? nullptr : &block_; }

private:
    friend class Graphics;
    void SetVisible(bool visible);

    Graphics* graphics_ = nullptr;
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> owned_;
    MaterialPropertyBlock block_;
    int sortingLayer_ = 0;
    int sortingOrder_ = 0;
    bool visible_ = false;
    bool seenThisFrame_ = false;
};

}  // namespace engine
