#pragma once
// What a clip curve drives on the object at its path, parsed from the curve's property text:
//   localPosition.x|y|z   localEulerAngles.x|y|z (degrees)   localRotation.x|y|z|w (quaternion)
//   localScale.x|y|z      blendShape.<shape name or index>   (SkinnedMeshRenderer weight, 0..100)
//   material.<property>   material.<property>.r|g|b|a        (float, or a colour channel, of the
//                                                              renderer's own material)
//   active                (the object is active while the value is at least 0.5; keys hold as steps)
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct AnimatedProperty {
    enum class Kind {
        LocalPosition,
        LocalEulerAngles,
        LocalRotation,
        LocalScale,
        BlendShape,
        MaterialFloat,
        MaterialColor,
        Active
    };

    Kind kind = Kind::LocalPosition;
    int channel = 0;   // x y z w / r g b a
    std::string name;  // blend shape or material property

    static std::optional<AnimatedProperty> Parse(std::string_view text);
    std::string ToString() const;

    bool operator==(const AnimatedProperty&) const = default;
};

}  // namespace engine
