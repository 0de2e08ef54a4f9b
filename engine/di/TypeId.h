#pragma once
#include <cstddef>
#include <functional>
#include <string_view>
#include <type_traits>

#include "engine/di/TypeName.h"

namespace engine {

// Identity of a type without RTTI: the address of a per-type variable. The name is carried for messages.
struct TypeId {
    const void* key = nullptr;
    std::string_view name;

    friend bool operator==(const TypeId& a, const TypeId& b) { return a.key == b.key; }
};

namespace detail {
// Writable so that no constant merging can ever fold two of them into one address.
template <class T>
inline char kTypeTag = 0;
}  // namespace detail

template <class T>
TypeId TypeIdOf() {
    using U = std::remove_cv_t<T>;
    return TypeId{&detail::kTypeTag<U>, TypeName<U>()};
}

struct TypeIdHash {
    std::size_t operator()(const TypeId& t) const noexcept { return std::hash<const void*>{}(t.key); }
};

}  // namespace engine
