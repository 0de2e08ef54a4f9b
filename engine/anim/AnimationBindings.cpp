/*
 * Connects pairs of path and property to live objects and writes a frame of values to them. Add
 * hands out channel numbers, Resolve looks the pairs up below a root and groups their channels by
 * transform, renderer property or object, and Apply reads the value vector through those channels.
 * Animation runs Clear, Add and Resolve when it binds, then Apply on every tick. A key added after
 * Resolve has no target until Resolve runs again.
 */
#include "engine/anim/AnimationBindings.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace engine {
namespace {

using Kind = AnimatedProperty::Kind;

// Channels follow the "rgba" order that Parse uses; 3 falls to the default branch.
float ColorChannel(const Color& c, int channel) {
    switch (channel) {
        case 0:
            return c.r;
        case 1:
            return c.g;
        case 2:
            return c.b;
        default:
            return c.a;
    }
}

void SetColorChannel(Color& c, int channel, float v) {
    switch (channel) {
        case 0:
            c.r = v;
            break;
        case 1:
            c.g = v;
            break;
        case 2:
            c.b = v;
            break;
        default:
            c.a = v;
            break;
    }
}

float QuaternionChannel(const Quaternion& q, int channel) {
    switch (channel) {
        case 0:
            return q.x;
        case 1:
            return q.y;
        case 2:
            return q.z;
        default:
            return q.w;
    }
}

void SetQuaternionChannel(Quaternion& q, int channel, float v) {
    switch (channel) {
        case 0:
            q.x = v;
            break;
        case 1:
            q.y = v;
            break;
        case 2:
            q.z = v;
            break;
        default:
            q.w = v;
            break;
    }
}

// A shape named by its index ("blendShape.0") when the mesh has no shape of that name.
int BlendShapeIndex(const Mesh& mesh, const std::string& name) {
    // The name is tried first, so a shape that is really called "0" wins over the shape at index
    // 0.
    const int byName = mesh.GetBlendShapeIndex(name);
    if (byName >= 0) return byName;
    // Accepts digits only, which rules out "-1" and "2a". The limit of six keeps the number at
    // 999999 or below, so std::stoi cannot overflow.
    if (name.empty() || name.size() > 6 ||
        !std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isdigit(c); }))
        return -1;
    const int index = std::stoi(name);
    return index < mesh.BlendShapeCount() ? index : -1;
}

}  // namespace

// Returns the key's channel, which is the place in the vector given to Apply where its value is
// read. Adding an equal pair again returns the first channel and makes no new key.
int AnimationBindings::Add(const std::string& path, const AnimatedProperty& property) {
    for (size_t i = 0; i < keys_.size(); ++i)
        if (keys_[i].path == path && keys_[i].property == property) return static_cast<int>(i);
    keys_.push_back({path, property});
    return static_cast<int>(keys_.size()) - 1;
}

void AnimationBindings::Clear() {
    keys_.clear();
    defaults_.clear();
    transforms_.clear();
    blendShapes_.clear();
    materials_.clear();
    actives_.clear();
}

// Finds or creates the one target for a transform, so curves for x, y and z end up in a single
// write. The rotation is captured at creation, before any value is applied through this target.
// The returned reference lasts only until the next target is added, because the vector may move
// its elements.
AnimationBindings::TransformTarget& AnimationBindings::TransformFor(Transform* t) {
    for (TransformTarget& target : transforms_)
        if (target.transform.Get() == t) return target;
    TransformTarget target;
    target.transform = t;
    target.boundEuler = t->GetLocalEulerAngles();
    target.boundRotation = t->GetLocalRotation();
    transforms_.push_back(target);
    return transforms_.back();
}

// The color flag is part of the match because Apply writes a target either as a float or as a
// colour, never both.
AnimationBindings::MaterialTarget& AnimationBindings::MaterialFor(Renderer* r, int propertyId, bool color) {
    for (MaterialTarget& target : materials_)
        if (target.renderer.Get() == r && target.propertyId == propertyId && target.color == color)
            return target;
    MaterialTarget target;
    target.renderer = r;
    target.propertyId = propertyId;
    target.color = color;
    materials_.push_back(target);
    return materials_.back();
}

// Rebuilds the targets from the keys, which stay as they are. A key that finds nothing is reported
// under the owner's name and skipped, while its channel number stays taken, so the other channels
// do not shift.
void AnimationBindings::Resolve(Transform& root, std::string_view owner) {
    transforms_.clear();
    blendShapes_.clear();
    materials_.clear();
    actives_.clear();
    // Keys that are not resolved keep a default of 0; the others get the property's current value
    // below.
    defaults_.assign(keys_.size(), 0.0f);
    for (size_t i = 0; i < keys_.size(); ++i) {
        const Key& key = keys_[i];
        // Two numbers called channel meet here: this one is the index into the values, and c below
        // is the component within the property. If key 3 is "localPosition.y", position[1] becomes
        // 3, and Apply later copies values[3] into p[1].
        const int channel = static_cast<int>(i);
        auto missing = [&](std::string_view what) {
            Log::Warning("{}: curve \"{}\" at path \"{}\": {}; it is ignored", owner, key.property.ToString(),
                         key.path, what);
        };
        // An empty path means the root object itself.
        Transform* t = key.path.empty() ? &root : root.Find(key.path);
        if (!t) {
            missing("no object at that path");
            continue;
        }
        const int c = key.property.channel;
        switch (key.property.kind) {
            case Kind::LocalPosition:
                TransformFor(t).position[c] = channel;
                defaults_[i] = t->GetLocalPosition()[c];
                break;
            case Kind::LocalEulerAngles:
                TransformFor(t).euler[c] = channel;
                defaults_[i] = t->GetLocalEulerAngles()[c];
                break;
            case Kind::LocalRotation:
                TransformFor(t).rotation[c] = channel;
                defaults_[i] = QuaternionChannel(t->GetLocalRotation(), c);
                break;
            case Kind::LocalScale:
                TransformFor(t).scale[c] = channel;
                defaults_[i] = t->GetLocalScale()[c];
                break;
            case Kind::BlendShape: {
                auto* smr = t->GetGameObject()->GetComponent<SkinnedMeshRenderer>();
                if (!smr) {
                    missing("no SkinnedMeshRenderer there");
                    break;
                }
                // A renderer without a mesh takes the same path as an unknown shape name and is
                // reported as such.
                const int shape =
                    smr->GetSharedMesh() ? BlendShapeIndex(*smr->GetSharedMesh(), key.property.name) : -1;
                if (shape < 0) {
                    missing("the mesh has no blend shape \"" + key.property.name + "\"");
                    break;
                }
                blendShapes_.push_back({smr, shape, channel});
                defaults_[i] = smr->GetBlendShapeWeight(shape);
                break;
            }
            case Kind::MaterialFloat:
            case Kind::MaterialColor: {
                auto* renderer = t->GetGameObject()->GetComponent<Renderer>();
                if (!renderer) {
                    missing("no Renderer there");
                    break;
                }
                const bool color = key.property.kind == Kind::MaterialColor;
                const int id = Shader::PropertyToID(key.property.name);
                // The target is registered even when the renderer has no material yet. Apply asks
                // for the material on every call, so the curve takes effect once there is one;
                // only the default stays 0.
                MaterialFor(renderer, id, color).channels[c] = channel;
                auto material = renderer->GetMaterial();
                if (material)
                    defaults_[i] = color ? ColorChannel(material->GetColor(id), c) : material->GetFloat(id);
                break;
            }
            case Kind::Active:
                actives_.push_back({t->GetGameObject(), channel});
                defaults_[i] = t->GetGameObject()->ActiveSelf() ? 1.0f : 0.0f;
                break;
        }
    }
}

// The vector must reach every channel stored in a target, as the lookup does no range check.
// Targets whose object is gone are skipped.
void AnimationBindings::Apply(const std::vector<float>& values) {
    auto value = [&](int channel) { return values[static_cast<size_t>(channel)]; };
    for (TransformTarget& target : transforms_) {
        Transform* t = target.transform.Get();
        if (!t) continue;
        if (target.position[0] >= 0 || target.position[1] >= 0 || target.position[2] >= 0) {
            // Starts from the live position, so a component without a curve keeps whatever other
            // code gave it. Scale below works the same way.
            Vector3 p = t->GetLocalPosition();
            for (int c = 0; c < 3; ++c)
                if (target.position[c] >= 0) p[c] = value(target.position[c]);
            t->SetLocalPosition(p);
        }
        if (target.euler[0] >= 0 || target.euler[1] >= 0 || target.euler[2] >= 0) {
            // Components without a curve come from the angles captured at binding, so nothing
            // written in earlier frames feeds back into them. Bound at (10, 0, 0) with only y
            // animated to 90, the result is (10, 90, 0) on every call, even if other code has
            // changed x meanwhile.
            Vector3 e = target.boundEuler;
            for (int c = 0; c < 3; ++c)
                if (target.euler[c] >= 0) e[c] = value(target.euler[c]);
            t->SetLocalEulerAngles(e);
        }
        if (target.rotation[0] >= 0 || target.rotation[1] >= 0 || target.rotation[2] >= 0 ||
            target.rotation[3] >= 0) {
            // Filled up from the rotation at binding, as with the Euler angles. It comes after
            // them, so on a transform with both kinds of curve the quaternion is written last.
            Quaternion q = target.boundRotation;
            for (int c = 0; c < 4; ++c)
                if (target.rotation[c] >= 0) SetQuaternionChannel(q, c, value(target.rotation[c]));
            t->SetLocalRotation(q);
        }
        if (target.scale[0] >= 0 || target.scale[1] >= 0 || target.scale[2] >= 0) {
            Vector3 s = t->GetLocalScale();
            for (int c = 0; c < 3; ++c)
                if (target.scale[c] >= 0) s[c] = value(target.scale[c]);
            t->SetLocalScale(s);
        }
    }
    for (const BlendShapeTarget& target : blendShapes_)
        if (SkinnedMeshRenderer* smr = target.renderer.Get())
            smr->SetBlendShapeWeight(target.shape, value(target.channel));
    for (const MaterialTarget& target : materials_) {
        Renderer* renderer = target.renderer.Get();
        if (!renderer) continue;
        auto material = renderer->GetMaterial();
        if (!material) continue;
        if (!target.color) {
            // Parse gives float properties channel 0, so this is the only slot they fill.
            material->SetFloat(target.propertyId, value(target.channels[0]));
            continue;
        }
        // Reads the current colour first, so a curve on "_Color.a" alone fades the alpha and
        // leaves red, green and blue as they are.
        Color c = material->GetColor(target.propertyId);
        for (int ch = 0; ch < 4; ++ch)
            if (target.channels[ch] >= 0) SetColorChannel(c, ch, value(target.channels[ch]));
        material->SetColor(target.propertyId, c);
    }
    // Activity comes after all other writes, so an object switched on here already has this
    // frame's pose, weights and material values.
    for (const ActiveTarget& target : actives_) {
        GameObject* object = target.object.Get();
        // A value of 0.5 counts as active and 0.49 does not. SetActive is called only when the
        // state really changes, not on every frame.
        const bool active = value(target.channel) >= 0.5f;
        if (object && object->ActiveSelf() != active) object->SetActive(active);
    }
}

}  // namespace engine
