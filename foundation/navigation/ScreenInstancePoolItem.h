/*
 * Pairs a pooled screen's reference with its in-use flag.
 */
#pragma once
#include "engine/core/Object.h"

namespace Navigation {

template <class T>
struct ScreenInstancePoolItem {
    bool InUse = false;
    engine::Ref<T> Instance;
};

}  // namespace Navigation
