/*
 * Finds bindings by type and id up the parent chain, makes their objects and drives their
 * lifecycle hooks. A lookup runs from ResolveErased through FindLocal to ProduceContract and
 * ProduceObject, which calls the binding's create function; the caster for the requested contract
 * then adjusts the pointer. Start creates the objects that take part in the lifecycle and fills
 * the hook lists which the tick and dispose calls run. phase_ gates these steps and falls back to
 * Installing when creation in Start throws. The creation stack is shared by the containers of a
 * thread, so a cycle that crosses containers can still be named.
 */
#include "engine/di/Container.h"

#include <algorithm>
#include <vector>
#include <exception>
#include <string>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace engine {

// Stands in a parent's lifecycle lists for a sub-container built by FromSubContainerResolve.
class SubContainerKernel final : public IInitializable,
                                 public ITickable,
                                 public IFixedTickable,
                                 public ILateTickable,
                                 public IDisposable,
                                 public ILateDisposable {
public:
    explicit SubContainerKernel(std::shared_ptr<Container> sub) : sub_(std::move(sub)) {}
    void Initialize() override { sub_->Start(); }
    void Tick() override { sub_->Tick(); }
    void FixedTick() override { sub_->FixedTick(); }
    void LateTick() override { sub_->LateTick(); }
    // The two dispose hooks run the two halves of the sub-container's own Dispose, so its late
    // hooks wait until the parent's whole Dispose pass is over.
    void Dispose() override { sub_->RunDisposables(); }
    void LateDispose() override {
        sub_->RunLateDisposables();
        // Leaves the sub-container Disposed, which turns the later sub->Dispose() in the parent's
        // Release into a no-op.
        sub_->Release();
    }

private:
    // Shared with Binding::sub, so the sub-container lives as long as a hook list holds this
    // kernel.
    std::shared_ptr<Container> sub_;
};

namespace {

using detail::AnyPtr;
using detail::Binding;
using Source = Binding::Source;

// Bindings whose objects are being created, outermost first, to name a cycle.
thread_local std::vector<const Binding*> creationStack;

// Marks a binding as under creation for one scope. The destructor also runs when the create
// function throws, so a failed attempt can be repeated without being mistaken for a cycle.
struct CreationGuard {
    explicit CreationGuard(Binding& b) : binding(b) {
        binding.creating = true;
        creationStack.push_back(&b);
    }
    ~CreationGuard() {
        binding.creating = false;
        creationStack.pop_back();
    }
    CreationGuard(const CreationGuard&) = delete;
    CreationGuard& operator=(const CreationGuard&) = delete;
    Binding& binding;
};

std::string Describe(TypeId type, std::string_view id) {
    return id.empty() ? std::string(type.name) : fmt::format("{} (id \"{}\")", type.name, id);
}

std::string WhileInjecting(const std::optional<TypeId>& requester) {
    return requester ? fmt::format(" while injecting {}", requester->name) : std::string();
}

// Starts the path at the first entry for b, leaving out bindings that merely led into the cycle.
// With X, A, B on the stack and A requested again, the text reads "A -> B -> A".
[[noreturn]] void ThrowCycle(const Binding& b) {
    std::string path;
    auto it = std::find(creationStack.begin(), creationStack.end(), &b);
    for (; it != creationStack.end(); ++it) path += fmt::format("{} -> ", (*it)->concrete.name);
    path += b.concrete.name;
    throw DiError(fmt::format("circular dependency: {}", path));
}

// Calls one hook on each listed object and logs what it throws, so one failure does not stop the
// rest.
template <class I>
void RunHooks(std::vector<detail::Hook<I>>& hooks, void (I::*hook)(), std::string_view what) {
    // Hooks added meanwhile wait for the next run; a Dispose from inside a hook empties the list.
    const std::size_t count = hooks.size();
    for (std::size_t i = 0; i < count && i < hooks.size(); ++i) {
        // A copy, because the hook may grow or empty the vector; it keeps both the object and the
        // name usable until the log call.
        auto entry = hooks[i];
        try {
            ((*entry.object).*hook)();
        } catch (const std::exception& e) {
            Log::Exception(fmt::format("{}.{}", entry.name, what), e);
        } catch (...) {
            Log::UnknownException(fmt::format("{}.{}", entry.name, what));
        }
    }
}

// The name is kept as a view, so its characters must outlive the list entry.
template <class I>
void AddHook(std::vector<detail::Hook<I>>& hooks, const AnyPtr& object, I* (*cast)(void*),
             std::string_view name) {
    // A null cast means the bound type does not implement this interface.
    if (!cast) return;
    I* target = cast(object.get());
    // One object reached through two bindings still gets each hook once.
    for (const auto& h : hooks)
        if (h.object.get() == target) return;
    // The aliasing constructor points at the interface subobject while sharing ownership of the
    // whole object.
    hooks.push_back({std::shared_ptr<I>(object, target), name});
}

}  // namespace

Container::Container() = default;

// A container that was never started has empty hook lists, so this only releases its objects.
Container::~Container() {
    if (phase_ != Phase::Disposed) Dispose();
}

std::shared_ptr<Container> Container::CreateSubContainer() {
    // lock() gives null when no shared_ptr owns the container, which allows a clearer error than
    // the std::bad_weak_ptr of shared_from_this().
    auto self = weak_from_this().lock();
    if (!self) throw DiError("CreateSubContainer: the container must be owned by a std::shared_ptr");
    if (phase_ == Phase::Disposed) throw DiError("CreateSubContainer: the container is disposed");
    auto child = std::make_shared<Container>();
    child->parent_ = this;
    // The child keeps its parent alive, which is what keeps the raw parent_ pointer valid.
    child->parentOwner_ = std::move(self);
    const auto decorators = decorators_;  // a decorator may add decorators
    for (const auto& d : decorators) d(*child);
    return child;
}

// An empty function is ignored, since calling it later would throw. Children that already exist
// are not decorated.
void Container::Decorate(std::function<void(Container&)> decorator) {
    if (decorator) decorators_.push_back(std::move(decorator));
}

// Needs at least one contract, because the first becomes the initial concrete type. Bind<IFoo,
// IBar, Foo> indexes the same binding as (b, 0) under IFoo, (b, 1) under IBar and (b, 2) under
// Foo; the number later selects the caster.
detail::Binding& Container::AddBinding(std::vector<TypeId> contracts) {
    auto binding = std::make_unique<Binding>();
    binding->contracts = std::move(contracts);
    binding->concrete = binding->contracts.front();
    for (std::size_t i = 0; i < binding->contracts.size(); ++i)
        index_[binding->contracts[i]].emplace_back(binding.get(), i);
    // Bindings are held by unique_ptr, so the raw pointers in index_ and the returned reference
    // survive growth of this vector.
    bindings_.push_back(std::move(binding));
    return *bindings_.back();
}

// Picks the best match in this container alone and writes its contract index only when there is
// one. Two matches of equal best rank are an error, even for an optional lookup.
detail::Binding* Container::FindLocal(TypeId type, std::string_view id,
                                      const std::optional<TypeId>& requester, std::size_t& contract) const {
    auto it = index_.find(type);
    if (it == index_.end()) return nullptr;
    Binding* best = nullptr;
    int bestRank = -1;
    int ties = 0;
    for (const auto& [b, index] : it->second) {
        // Ids match exactly: a lookup without an id does not find a binding that has one.
        if (b->id != id) continue;
        int rank = 0;
        if (b->whenInjectedInto) {
            if (!requester || !(*b->whenInjectedInto == *requester)) continue;
            rank = 1;  // a binding made for this requester beats a general one
        }
        // A better rank restarts the tie count. Two general bindings followed by one for this
        // requester give ties 1, 2, then 1 again, so the lookup succeeds.
        if (rank > bestRank) {
            best = b;
            contract = index;
            bestRank = rank;
            ties = 1;
        } else if (rank == bestRank) {
            ++ties;
        }
    }
    if (ties > 1)
        throw DiError(fmt::format("{} bindings for {} in one container{}; give them ids or use ResolveAll",
                                  ties, Describe(type, id), WhileInjecting(requester)));
    return best;
}

void Container::ThrowIfDisposed(TypeId type) const {
    if (phase_ == Phase::Disposed)
        throw DiError(fmt::format("cannot resolve {}: the container is disposed", type.name));
}

std::shared_ptr<void> Container::ResolveErased(TypeId type, std::string_view id,
                                               const std::optional<TypeId>& requester, bool optional) {
    ThrowIfDisposed(type);
    // Answered before the bindings and without walking up, so a child yields itself and not its
    // parent.
    if (id.empty() && type == TypeIdOf<Container>()) {
        auto self = weak_from_this().lock();
        if (!self && !optional)
            throw DiError("cannot resolve Container: it is not owned by a std::shared_ptr" +
                          WhileInjecting(requester));
        return self;
    }
    for (Container* c = this; c; c = c->parent_) {
        std::size_t contract = 0;
        // The first match ends the walk even if it produces null: an optional lookup that hits an
        // expired weak binding does not go on to the parent.
        if (Binding* b = c->FindLocal(type, id, requester, contract))
            return c->ProduceContract(*b, contract, optional, requester);
    }
    if (optional) return nullptr;
    throw DiError(fmt::format("no binding for {}{}", Describe(type, id), WhileInjecting(requester)));
}

// Collects general and requester-specific matches alike, with no ranking and no tie error.
std::vector<std::shared_ptr<void>> Container::ResolveAllErased(TypeId type, std::string_view id,
                                                               const std::optional<TypeId>& requester) {
    ThrowIfDisposed(type);
    std::vector<std::shared_ptr<void>> out;
    for (Container* c = this; c; c = c->parent_) {
        auto it = c->index_.find(type);
        if (it == c->index_.end()) continue;
        const auto matches = it->second;  // producing may add bindings
        for (const auto& [b, index] : matches) {
            if (b->id != id) continue;
            if (b->whenInjectedInto && (!requester || !(*b->whenInjectedInto == *requester))) continue;
            // Passing optional as true turns expired weak bindings into null, which is skipped; a
            // binding without a source still throws.
            if (auto p = c->ProduceContract(*b, index, true, requester)) out.push_back(std::move(p));
        }
    }
    return out;
}

bool Container::HasBindingErased(TypeId type, std::string_view id, bool localOnly) const {
    if (phase_ == Phase::Disposed) return false;  // an owned sub-container may outlive its parent by now
    for (const Container* c = this; c; c = localOnly ? nullptr : c->parent_) {
        std::size_t contract = 0;
        // Asks without a requester, so bindings limited by WhenInjectedInto do not count.
        if (c->FindLocal(type, id, std::nullopt, contract)) return true;
    }
    return false;
}

std::shared_ptr<void> Container::ProduceContract(detail::Binding& b, std::size_t contract, bool optional,
                                                 const std::optional<TypeId>& requester) {
    // ResolveErased checked only the container it was called on, and this one may be an ancestor.
    ThrowIfDisposed(b.contracts[contract]);
    // The id and requester have already selected this binding, so the sub-container is asked by
    // type alone.
    if (b.source == Source::SubContainer)
        return EnsureSubContainer(b).ResolveErased(b.contracts[contract], {}, std::nullopt, optional);
    AnyPtr object = ProduceObject(b, optional, requester);
    // The object is a void pointer to the created type. The caster moves it to the contract's
    // base; without that, a second base such as IBar in Foo would be read at the wrong address.
    return object ? b.casters[contract](object) : nullptr;
}

std::shared_ptr<void> Container::ProduceObject(detail::Binding& b, bool optional,
                                               const std::optional<TypeId>& requester) {
    switch (b.source) {
        case Source::Instance:
            return b.instance;
        case Source::Weak: {
            AnyPtr object = b.weak.lock();
            if (!object && !optional)
                throw DiError(fmt::format("{} is bound to an object that no longer exists{}", b.Name(),
                                          WhileInjecting(requester)));
            return object;
        }
        case Source::Type:
        case Source::Method: {
            // A finished single is returned before the cycle check, so only objects still being
            // made can form a cycle.
            if (b.single && b.instance) return b.instance;
            // Guards transients too, which have no stored instance and would otherwise recurse
            // without end.
            if (b.creating) ThrowCycle(b);
            AnyPtr object;
            {
                CreationGuard guard(b);
                // Nested lookups start from this container, with the created type as their
                // requester.
                Injector in(*this, b.concrete);
                object = b.create(in);
            }
            // Null from a method is an error even for an optional lookup.
            if (!object) throw DiError(fmt::format("the method bound for {} returned null", b.Name()));
            // Stored only after creation succeeded, so a failed single is tried again on the next
            // request.
            if (b.single) b.instance = object;
            return object;
        }
        case Source::SubContainer:
        case Source::None:
            break;
    }
    throw DiError(
        fmt::format("the binding for {} has no source (To, FromInstance, FromWeak, FromMethod or "
                    "FromSubContainerResolve){}",
                    b.Name(), WhileInjecting(requester)));
}

// Builds the sub-container on first request and reuses it afterwards. It is made directly and not
// by CreateSubContainer, so this container's decorators do not run on it.
Container& Container::EnsureSubContainer(detail::Binding& b) {
    if (b.sub) return *b.sub;
    if (b.creating) ThrowCycle(b);
    auto sub = std::make_shared<Container>();
    // parentOwner_ stays null: this container owns the sub-container through b.sub, and an owning
    // pointer back would keep both alive forever.
    sub->parent_ = this;
    {
        CreationGuard guard(b);
        b.subInstaller(*sub);
    }
    // Set after the installer returns, so one that throws leaves no half-filled sub-container
    // behind.
    b.sub = sub;
    // Before Running, Start registers it in binding order and starts it with the Initialize pass.
    if (phase_ == Phase::Running) {
        sub->Start();
        // Start has just run the inner Initialize hooks, and this container's own Initialize list
        // is not run again, so the kernel joins only the other lists.
        RegisterKernel(b, false);
    }
    return *sub;
}

void Container::RegisterKernel(detail::Binding& b, bool withInitialize) {
    auto kernel = std::make_shared<SubContainerKernel>(b.sub);
    auto l = detail::LifecycleOf<SubContainerKernel>();
    if (!withInitialize) l.initializable = nullptr;
    RegisterLifecycle(l, b.concrete.name, kernel);
}

void Container::RegisterLifecycle(const detail::Lifecycle& l, std::string_view name,
                                  const std::shared_ptr<void>& object) {
    AddHook(initializables_, object, l.initializable, name);
    AddHook(tickables_, object, l.tickable, name);
    AddHook(fixedTickables_, object, l.fixedTickable, name);
    AddHook(lateTickables_, object, l.lateTickable, name);
    AddHook(disposables_, object, l.disposable, name);
    AddHook(lateDisposables_, object, l.lateDisposable, name);
}

void Container::CheckExtrasUsed(const std::vector<detail::ExtraArg>& extras, TypeId target) {
    for (const auto& e : extras)
        if (!e.used)
            throw DiError(fmt::format("extra argument of type {} was not used while injecting {}",
                                      e.type.name, target.name));
}

// Calling it again while starting or running does nothing.
void Container::Start() {
    if (phase_ == Phase::Disposing || phase_ == Phase::Disposed)
        throw DiError("Start: the container is disposed");
    if (phase_ != Phase::Installing) return;
    // Checked before anything is created, so a binding without a source fails the start with no
    // objects made by it.
    for (const auto& b : bindings_)
        if (b->source == Source::None)
            throw DiError(
                fmt::format("the binding for {} has no source (To, FromInstance, FromWeak, FromMethod "
                            "or FromSubContainerResolve)",
                            b->Name()));
    phase_ = Phase::Starting;
    try {
        // Create everything first, so Initialize of any service may use any other.
        std::vector<std::pair<std::size_t, AnyPtr>> created;
        // Indexed with the size read anew each time, since creating an object may add bindings and
        // reallocate the vector. Bindings added this way are visited too.
        for (std::size_t i = 0; i < bindings_.size(); ++i) {
            Binding& b = *bindings_[i];
            if (b.source == Source::Weak) continue;
            if (b.source == Source::SubContainer) {
                if (b.nonLazy) ProduceContract(b, 0, false, std::nullopt);
                continue;
            }
            // For a transient binding this makes an object of its own, separate from those that
            // later lookups return.
            if (b.nonLazy || b.lifecycle.Any())
                created.emplace_back(i, ProduceObject(b, false, std::nullopt));
        }
        // created is sorted by binding index, so one pass merges it with the sub-containers. If
        // binding 1 has hooks, 2 is a built sub-container and 3 is NonLazy, created holds 1 and 3,
        // and the order is 1, kernel 2, 3.
        auto next = created.begin();
        for (std::size_t i = 0; i < bindings_.size(); ++i) {
            Binding& b = *bindings_[i];
            // Also picks up sub-containers that were built on demand, before Start or while other
            // objects were being created.
            if (b.source == Source::SubContainer && b.sub) RegisterKernel(b, true);
            if (next != created.end() && next->first == i) {
                if (b.lifecycle.Any()) RegisterLifecycle(b.lifecycle, b.concrete.name, next->second);
                ++next;
            }
        }
    } catch (...) {
        // Allows another Start. Singles made so far stay stored in their bindings and are reused.
        phase_ = Phase::Installing;
        throw;
    }
    // Set before the Initialize pass, so a sub-container first built inside an Initialize is
    // started at once.
    phase_ = Phase::Running;
    RunHooks(initializables_, &IInitializable::Initialize, "Initialize");
    initializables_.clear();
}

void Container::AddTickable(std::shared_ptr<ITickable> tickable) {
    if (!tickable || phase_ == Phase::Disposed) return;
    for (const auto& t : runtimeTickables_)
        if (t == tickable) return;
    runtimeTickables_.push_back(std::move(tickable));
}

void Container::RemoveTickable(const ITickable& tickable) {
    // Entries are emptied and not erased, because Tick walks by index and a shift would make it
    // skip the next object.
    for (auto& t : runtimeTickables_)
        if (t.get() == &tickable) t.reset();
    if (runtimeTickDepth_ == 0) std::erase(runtimeTickables_, nullptr);
}

void Container::Tick() {
    if (phase_ != Phase::Running) return;
    RunHooks(tickables_, &ITickable::Tick, "Tick");
    // Counts nested Tick calls, so that only the outermost one compacts the list.
    ++runtimeTickDepth_;
    const std::size_t count = runtimeTickables_.size();
    // The phase is tested each round, so an object that disposes the container in its Tick ends
    // the loop.
    for (std::size_t i = 0; i < count && i < runtimeTickables_.size() && phase_ == Phase::Running; ++i) {
        auto entry = runtimeTickables_[i];  // kept alive while it ticks, even if it leaves
        if (!entry) continue;
        try {
            entry->Tick();
        } catch (const std::exception& e) {
            Log::Exception("run-time tickable.Tick", e);
        } catch (...) {
            Log::UnknownException("run-time tickable.Tick");
        }
    }
    if (--runtimeTickDepth_ == 0) std::erase(runtimeTickables_, nullptr);
}

void Container::FixedTick() {
    if (phase_ == Phase::Running) RunHooks(fixedTickables_, &IFixedTickable::FixedTick, "FixedTick");
}

void Container::LateTick() {
    if (phase_ == Phase::Running) RunHooks(lateTickables_, &ILateTickable::LateTick, "LateTick");
}

void Container::Dispose() {
    if (phase_ == Phase::Disposing || phase_ == Phase::Disposed) return;
    RunDisposables();
    RunLateDisposables();
    Release();
}

void Container::RunDisposables() {
    if (phase_ == Phase::Disposing || phase_ == Phase::Disposed) return;
    // Set before the hooks run, so a nested Dispose returns at once. Hooks can still resolve,
    // because only Disposed is refused.
    phase_ = Phase::Disposing;
    RunHooks(disposables_, &IDisposable::Dispose, "Dispose");
}

void Container::RunLateDisposables() {
    if (phase_ != Phase::Disposing) return;
    RunHooks(lateDisposables_, &ILateDisposable::LateDispose, "LateDispose");
}

void Container::Release() {
    if (phase_ == Phase::Disposed) return;
    // From here on resolving throws, also from destructors triggered below.
    phase_ = Phase::Disposed;
    // Moved out first: destructors that run now must not see half-cleared lists.
    auto inits = std::move(initializables_);
    auto ticks = std::move(tickables_);
    auto runtimeTicks = std::move(runtimeTickables_);
    auto fixed = std::move(fixedTickables_);
    auto lates = std::move(lateTickables_);
    auto disposes = std::move(disposables_);
    auto lateDisposes = std::move(lateDisposables_);
    auto decorators = std::move(decorators_);
    // Locals are destroyed in reverse order: sub-containers first, then these objects, then the
    // hook lists, which may hold the last reference to a transient.
    std::vector<AnyPtr> objects;
    std::vector<std::shared_ptr<Container>> subs;
    for (auto& b : bindings_) {
        objects.push_back(std::move(b->instance));
        if (b->sub) subs.push_back(std::move(b->sub));
    }
    // Reaches sub-containers without a kernel, such as those of a container that never started.
    // The objects above are still alive while the inner hooks run.
    for (auto& sub : subs) sub->Dispose();
}

}  // namespace engine
