/*
 * An abstract contract through which implementers are told to dispose.
 */
#pragma once

namespace engine {

class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace engine
