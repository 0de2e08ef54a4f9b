#pragma once
// Children in a row or a column with spacing between them. Along the other axis each child gets the
// group's inner size (when controlled) or is aligned within it. Along the main axis children get their
// preferred sizes when there is room, shrink towards their minimum sizes when there is not, and share
// what is left over by their flexible sizes; force-expand gives every child a flexible size of at
// least 1. Without child size control a child keeps its own size and the room it is given only
// positions it.
#include <vector>

#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float GetSpacing() const { return spacing_; }
    void SetSpacing(float s) { spacing_ = s; }
    bool GetChildForceExpandWidth() const { return expand_[0]; }
    void SetChildForceExpandWidth(bool on) { expand_[0] = on; }
    bool GetChildForceExpandHeight() const { return expand_[1]; }
    void SetChildForceExpandHeight(bool on) { expand_[1] = on; }
    bool GetChildControlWidth() const { return control_[0]; }
    void SetChildControlWidth(bool on) { control_[0] = on; }
    bool GetChildControlHeight() const { return control_[1]; }
    void SetChildControlHeight(bool on) { control_[1] = on; }

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    struct Sizes {
        float min, preferred, flexible;
    };
    Sizes GetChildSizes(const RectTransform* child, int axis) const;
    // Measured in CalcAlongAxis and used again when the children are placed in the same pass.
    std::vector<Sizes> sizes_[2];

    float spacing_ = 0;
    bool expand_[2] = {true, true};
    bool control_[2] = {false, false};
};

}  // namespace engine
