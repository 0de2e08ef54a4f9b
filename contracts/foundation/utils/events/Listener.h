#pragma once
// A callback that knows what it calls, so that a listener made anew for the same receiver and operation
// removes an earlier registration (receivers add in their initialise step and remove in their dispose step
// with a second listener made there). The forms and what makes two of them equal:
//   Listener<T>(receiver, &Receiver::Method)  the same receiver object and the same member function
//   Listener<T>(&Function)                    the same free or static function
//   Listener<T>(key, callable)                the same key and the same callable type; every lambda
//                                             expression has a type of its own, so a lambda written once
//                                             and keyed by the object whose state it uses acts as a member
//                                             (give it the lambda itself: every std::function is one type)
//   Listener<T>(callable)  (explicit)         equal only to its own copies: keep it to remove it
// A default, null or null-made listener is absent; events ignore absent listeners.
// Listeners are called with const references to the arguments; members and functions may take them by value.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>

namespace Utils::Events {

namespace detail {

// Writable so that no constant merging can fold two operation kinds into one address.
template <class T>
inline char kOperationKind = 0;

struct UniqueKind {};

template <class M>
struct MemberClass;
template <class C, class T>
struct MemberClass<T C::*> {
    using type = C;
};

inline std::uint64_t NextUniqueId() {
    static std::atomic<std::uint64_t> next{0};
    return ++next;
}

}  // namespace detail

template <class... Args>
class Listener {
public:
    Listener() = default;
    Listener(std::nullptr_t) {}

    template <class R, class M>
        requires std::is_member_function_pointer_v<M> && std::is_invocable_v<M, R*, const Args&...>
    Listener(R* receiver, M method) {
        if (!receiver || !method) return;
        // The receiver as the member's own class, so a derived and a base pointer to one object agree.
        using C = typename detail::MemberClass<M>::type;
        const C* self = receiver;
        SetIdentity(self, method);
        call_ = [receiver, method](const Args&... args) { std::invoke(method, receiver, args...); };
    }

    template <class F>
        requires std::is_function_v<F> && std::is_invocable_v<F*, const Args&...>
    Listener(F* function) {
        if (!function) return;
        SetIdentity(nullptr, function);
        call_ = [function](const Args&... args) { function(args...); };
    }

    template <class F>
        requires(!std::is_member_function_pointer_v<std::decay_t<F>> && !std::is_pointer_v<std::decay_t<F>> &&
                 std::is_invocable_v<std::decay_t<F>&, const Args&...>)
    Listener(const void* key, F&& callable) {
        if (!key) return;
        receiver_ = key;
        kind_ = &detail::kOperationKind<std::decay_t<F>>;
        call_ = std::forward<F>(callable);
    }

    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, Listener> && !std::is_pointer_v<std::decay_t<F>> &&
                 !std::is_null_pointer_v<std::decay_t<F>> &&
                 std::is_invocable_v<std::decay_t<F>&, const Args&...>)
    explicit Listener(F&& callable) {
        const std::uint64_t id = detail::NextUniqueId();
        SetIdentity(nullptr, id);
        kind_ = &detail::kOperationKind<detail::UniqueKind>;
        call_ = std::forward<F>(callable);
    }

    explicit operator bool() const { return static_cast<bool>(call_); }

    void operator()(const Args&... args) const { call_(args...); }

    friend bool operator==(const Listener& a, const Listener& b) {
        if (!a.call_ || !b.call_) return !a.call_ && !b.call_;
        if (a.kind_ != b.kind_ || a.receiver_ != b.receiver_) return false;
        return !a.sameOperation_ || a.sameOperation_(a.operation_, b.operation_);
    }

private:
    // Member-function pointers are at most two words with the ABIs we build for.
    static constexpr std::size_t kOperationSize = 2 * sizeof(void*);

    template <class Op>
    void SetIdentity(const void* receiver, Op operation) {
        static_assert(std::is_trivially_copyable_v<Op> && sizeof(Op) <= kOperationSize);
        receiver_ = receiver;
        kind_ = &detail::kOperationKind<Op>;
        std::memcpy(operation_, &operation, sizeof(Op));
        sameOperation_ = [](const unsigned char* x, const unsigned char* y) {
            Op a;
            Op b;
            std::memcpy(&a, x, sizeof(Op));
            std::memcpy(&b, y, sizeof(Op));
            return a == b;
        };
    }

    std::function<void(const Args&...)> call_;
    const void* receiver_ = nullptr;
    const void* kind_ = nullptr;
    alignas(void*) unsigned char operation_[kOperationSize] = {};
    bool (*sameOperation_)(const unsigned char*, const unsigned char*) = nullptr;
};

}  // namespace Utils::Events
