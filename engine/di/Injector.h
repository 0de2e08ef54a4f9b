#pragma once
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/di/TypeId.h"

namespace engine {

class Container;
class Injector;

// An injectable class is default-constructible and resolves its fields in one member, Inject(Injector&),
// which the container calls right after construction.
template <class T>
concept Injectable = requires(T& object, Injector& in) {
    object.Inject(in);
};

namespace detail {

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

enum class FieldKind { Value, Shared, Weak, All };

// How a field is filled: shared_ptr<T> and weak_ptr<T> from the binding of T, vector<shared_ptr<T>> from all
// bindings of T, any other type by copying the object bound as that type.
template <class F>
struct FieldOf {
    using Contract = F;
    static constexpr FieldKind kind = FieldKind::Value;
};
template <class T>
struct FieldOf<std::shared_ptr<T>> {
    using Contract = T;
    static constexpr FieldKind kind = FieldKind::Shared;
};
template <class T>
struct FieldOf<std::weak_ptr<T>> {
    using Contract = T;
    static constexpr FieldKind kind = FieldKind::Weak;
};
template <class T>
struct FieldOf<std::vector<std::shared_ptr<T>>> {
    using Contract = T;
    static constexpr FieldKind kind = FieldKind::All;
};

// An argument given to Instantiate/InjectInto; each one fills at most one field.
struct ExtraArg {
    TypeId type;
    std::shared_ptr<void> value;
    bool used = false;
};

template <class A>
ExtraArg MakeExtra(A&& arg) {
    using D = std::decay_t<A>;
    if constexpr (IsSharedPtr<D>::value) {
        using E = std::remove_cv_t<typename D::element_type>;
        return ExtraArg{TypeIdOf<E>(), std::const_pointer_cast<E>(arg)};
    } else {
        return ExtraArg{TypeIdOf<D>(), std::make_shared<D>(std::forward<A>(arg))};
    }
}

template <class T>
void CallInject(T& object, Injector& in) {
    if constexpr (Injectable<T>) object.Inject(in);
}

}  // namespace detail

// What an object's Inject() resolves its dependencies through. It knows the requesting type (for
// WhenInjectedInto bindings) and the extra arguments, which are matched by type before any binding and only
// for requests without an id.
class Injector {
public:
    template <class F>
    void Resolve(F& field) {
        Fill(field, {}, false);
    }
    template <class F>
    void ResolveId(F& field, std::string_view id) {
        Fill(field, id, false);
    }
    // Leave the field untouched when nothing is bound, so a field initialiser serves as the default.
    template <class F>
    bool TryResolve(F& field) {
        return Fill(field, {}, true);
    }
    template <class F>
    bool TryResolveId(F& field, std::string_view id) {
        return Fill(field, id, true);
    }

    // Value forms, for FromMethod factories.
    template <class T>
    std::shared_ptr<T> Resolve(std::string_view id = {}) {
        return std::static_pointer_cast<T>(One(TypeIdOf<T>(), id, false));
    }
    template <class T>
    std::shared_ptr<T> TryResolve(std::string_view id = {}) {
        return std::static_pointer_cast<T>(One(TypeIdOf<T>(), id, true));
    }
    template <class T>
    std::vector<std::shared_ptr<T>> ResolveAll(std::string_view id = {}) {
        std::vector<std::shared_ptr<T>> out;
        for (auto& p : All(TypeIdOf<T>(), id)) out.push_back(std::static_pointer_cast<T>(std::move(p)));
        return out;
    }

    Container& GetContainer() const { return *container_; }
    TypeId Requester() const { return requester_; }

private:
    friend class Container;
    Injector(Container& container, TypeId requester, std::vector<detail::ExtraArg>* extras = nullptr)
        : container_(&container), requester_(requester), extras_(extras) {}

    std::shared_ptr<void> One(TypeId type, std::string_view id, bool optional);
    std::vector<std::shared_ptr<void>> All(TypeId type, std::string_view id);

    template <class F>
    bool Fill(F& field, std::string_view id, bool optional) {
        using Field = detail::FieldOf<F>;
        using T = typename Field::Contract;
        if constexpr (Field::kind == detail::FieldKind::All) {
            field = ResolveAll<T>(id);
            return true;
        } else {
            auto p = One(TypeIdOf<T>(), id, optional);
            if (!p) return false;
            if constexpr (Field::kind == detail::FieldKind::Value)
                field = *std::static_pointer_cast<T>(p);
            else
                field = std::static_pointer_cast<T>(std::move(p));
            return true;
        }
    }

    Container* container_;
    TypeId requester_;
    std::vector<detail::ExtraArg>* extras_;
};

}  // namespace engine
