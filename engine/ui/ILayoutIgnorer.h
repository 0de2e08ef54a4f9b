#pragma once
// Children carrying an element that ignores layout are left alone by their parent's group.
namespace engine {

class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool IgnoreLayout() const = 0;
};

}  // namespace engine
