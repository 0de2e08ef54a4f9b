#pragma once
// What an element tells the layout about its size on each axis. A negative value means "no opinion";
// among the elements on one object the highest priority with an opinion wins. Groups compute their
// values from their children in CalculateLayoutInput*, which the layout pass calls children first.
namespace engine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float GetMinWidth() const { return -1; }
    virtual float GetPreferredWidth() const { return -1; }
    virtual float GetFlexibleWidth() const { return -1; }
    virtual float GetMinHeight() const { return -1; }
    virtual float GetPreferredHeight() const { return -1; }
    virtual float GetFlexibleHeight() const { return -1; }
    virtual int GetLayoutPriority() const { return 0; }
};

}  // namespace engine
