/*
 * Supplies itself as Self to the shared base, so the inherited setters chain as TweenHandle&.
 */
#pragma once
#include "engine/tween/TweenHandleBase.h"

namespace engine {

class TweenHandle final : public TweenHandleBase<TweenHandle> {
public:
    using TweenHandleBase::TweenHandleBase;
};

extern template class TweenHandleBase<TweenHandle>;

}  // namespace engine
