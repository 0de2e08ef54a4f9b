#pragma once
// Sets rect sizes and positions in the layout pass: widths first for every controller, parents before
// children, then heights, so a height may depend on a width (wrapped text). Self controllers (fitters)
// size their own rect and run before the other controllers on the same object.
namespace engine {

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    virtual bool IsSelfController() const { return false; }
};

}  // namespace engine
