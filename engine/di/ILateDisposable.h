/*
 * An abstract contract whose implementers define LateDispose, separate from IDisposable's Dispose.
 */
#pragma once

namespace engine {

class ILateDisposable {
public:
    virtual ~ILateDisposable() = default;
    virtual void LateDispose() = 0;
};

}  // namespace engine
