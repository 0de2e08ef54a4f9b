/*
 * An abstract contract that gives implementers an Initialize callback to define.
 */
#pragma once

namespace engine {

class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

}  // namespace engine
