#pragma once
// The animated properties of one player (an Animator or an Animation), each a float channel: found
// below the player's object by path, with the value it had when bound as its default. Applying writes
// every bound channel. Rotations given as Euler angles or quaternion components are written whole, so
// channels a clip leaves out keep their bound values; positions, scales and colours keep their current
// values in channels nobody animates.
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatedProperty.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

class GameObject;
class Renderer;
class SkinnedMeshRenderer;
class Transform;

class AnimationBindings {
public:
    // The channel's index; the same path and property give the same index.
    int Add(const std::string& path, const AnimatedProperty& property);
    int Count() const { return static_cast<int>(keys_.size()); }
    void Clear();

    // A channel whose object, component or blend shape is missing is logged (naming `owner`) and
    // never written.
    void Resolve(Transform& root, std::string_view owner);
    const std::vector<float>& Defaults() const { return defaults_; }

    // values has one entry per channel.
    void Apply(const std::vector<float>& values);

private:
    struct Key {
        std::string path;
        AnimatedProperty property;
    };
    struct TransformTarget {
        Ref<Transform> transform;
        int position[3] = {-1, -1, -1};
        int euler[3] = {-1, -1, -1};
        int rotation[4] = {-1, -1, -1, -1};
        int scale[3] = {-1, -1, -1};
        Vector3 boundEuler;
        Quaternion boundRotation;
    };
    struct BlendShapeTarget {
        Ref<SkinnedMeshRenderer> renderer;
        int shape = 0;
        int channel = 0;
    };
    struct MaterialTarget {
        Ref<Renderer> renderer;
        int propertyId = 0;
        bool color = false;
        int channels[4] = {-1, -1, -1, -1};  // a float uses the first
    };
    struct ActiveTarget {
        Ref<GameObject> object;
        int channel = 0;
    };

    TransformTarget& TransformFor(Transform* t);
    MaterialTarget& MaterialFor(Renderer* r, int propertyId, bool color);

    std::vector<Key> keys_;
    std::vector<float> defaults_;
    std::vector<TransformTarget> transforms_;
    std::vector<BlendShapeTarget> blendShapes_;
    std::vector<MaterialTarget> materials_;
    std::vector<ActiveTarget> actives_;
};

}  // namespace engine
