#pragma once
// Base of scene objects (game objects and components), and Ref<T>, the weak handle other code keeps.
// A Ref reads as empty once its object is destroyed, even while a caller still holds it.
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/core/Cancellation.h"

namespace engine {

class Object : public std::enable_shared_from_this<Object> {
public:
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& GetName() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int GetInstanceID() const { return instanceId_; }
    bool IsDestroyed() const { return destroyed_; }
    // Cancelled when the object is destroyed; routines bound to it end quietly then.
    CancellationToken LifetimeToken() const { return lifetime_.Token(); }

protected:
    Object();
    // Destruction cancels the lifetime first, then runs the hooks, then marks the object destroyed.
    void CancelLifetime() { lifetime_.Cancel(); }
    void MarkDestroyed() { destroyed_ = true; }

private:
    std::string name_;
    int instanceId_;
    bool destroyed_ = false;
    CancellationSource lifetime_;
};

struct DestroyedObjectError : std::logic_error {
    DestroyedObjectError() : std::logic_error("access to a destroyed or missing object") {}
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) {
        static_assert(std::is_base_of_v<Object, T>, "Ref<T> holds scene objects");
        if (p) ptr_ = std::static_pointer_cast<T>(static_cast<Object*>(p)->weak_from_this().lock());
    }
    Ref(const std::shared_ptr<T>& p) : ptr_(p) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& o) : ptr_(o.Weak()) {}

    T* Get() const {
        auto p = ptr_.lock();
        if (!p || p->IsDestroyed()) return nullptr;
        return p.get();  // kept alive by its owner; the lock only checks
    }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const {
        T* p = Get();
        if (!p) throw DestroyedObjectError();
        return p;
    }
    T& operator*() const { return *operator->(); }
    std::shared_ptr<T> Lock() const {
        auto p = ptr_.lock();
        return p && !p->IsDestroyed() ? p : nullptr;
    }
    const std::weak_ptr<T>& Weak() const { return ptr_; }
    void Reset() { ptr_.reset(); }

    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    std::weak_ptr<T> ptr_;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace engine
