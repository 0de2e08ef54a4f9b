#pragma once
// A pool of reusable objects. Objects join it once (pre-instantiated, populated at construction, or created
// when a spawn finds no suitable free one) and then move between free and in use; the pool never removes
// or destroys them, so it never shrinks. Free objects are offered in the order they joined the pool.
//
// Spawn: with a selector, the free objects are copied into a reused scratch array and the selector picks
// one (or none, to have a new one created); without one, the earliest free object is taken. The object is
// marked in use, then the spawner prepares it. Spawning from a pool large enough allocates nothing.
// Despawn: the despawner retires the object, at once or later; the object stays in use until it reports
// completion, so a pending despawn is never handed out. Failures while retiring are logged, never thrown
// at the caller, and leave the object in use. An object that someone else destroyed while it was free is
// dropped from the pool with a warning instead of being handed out.
#include <cstddef>
#include <exception>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "foundation/utils/pools/IPoolObjectSelector.h"
#include "foundation/utils/pools/IPoolObjectSetupHandler.h"
#include "foundation/utils/pools/PoolItemTraits.h"
#include "foundation/utils/pools/PoolObjectCreator.h"
#include "foundation/utils/pools/PoolObjectDespawner.h"
#include "foundation/utils/pools/PoolObjectSpawner.h"
#include "foundation/utils/pools/PopulateSequence.h"

namespace Utils::Pools {

template <class TInstance, class TObjectParams, class TSpawnParams, class TDespawnParams>
class ObjectsPool {
    using Traits = PoolItemTraits<TInstance>;

public:
    using Creator = PoolObjectCreator<TInstance, TObjectParams>;
    using Spawner = PoolObjectSpawner<TInstance, TSpawnParams>;
    using Despawner = PoolObjectDespawner<TInstance, TDespawnParams>;
    using Selector = IPoolObjectSelector<TInstance>;
    using Sequence = PopulateSequence<ObjectsPool, TObjectParams>;

    ObjectsPool(std::shared_ptr<Creator> creator, std::shared_ptr<Spawner> spawner,
                std::shared_ptr<Despawner> despawner, const std::vector<TInstance>& preInstantiatedItems,
                int initialSize, const std::vector<TObjectParams>& initialParams)
        : creator(std::move(creator)),
          spawner(std::move(spawner)),
          despawner(std::move(despawner)),
          itemsPool(std::make_shared<Items>()) {
        if (!this->creator || !this->spawner || !this->despawner)
            throw std::invalid_argument("ObjectsPool: the creator, spawner and despawner must be given");
        if (initialSize < 0) throw std::invalid_argument("ObjectsPool: initialSize must not be negative");
        const std::size_t total = static_cast<std::size_t>(initialSize) + preInstantiatedItems.size();
        itemsPool->Reserve(total);
        inactiveItemsBuffer.resize(2 * total);
        for (const TInstance& item : preInstantiatedItems) {
            if (!Traits::Exists(item))
                throw std::invalid_argument("ObjectsPool: a pre-instantiated item is missing");
            Add(item);
        }
        Populate(initialSize, initialParams);
    }

    ObjectsPool(const ObjectsPool&) = delete;
    ObjectsPool& operator=(const ObjectsPool&) = delete;

    TInstance Spawn(TSpawnParams spawnParams, TObjectParams objectParams, Selector* selector = nullptr) {
        DropDestroyedFreeItems();
        TInstance candidate{};
        if (selector) {
            const std::size_t free = itemsPool->FreeCount();
            // Objects despawned into the pool from outside do not grow the array; grow it here instead.
            if (free > inactiveItemsBuffer.size()) inactiveItemsBuffer.resize(2 * itemsPool->Size());
            int count = 0;
            for (const auto& entry : itemsPool->entries)
                if (!entry.inUse) inactiveItemsBuffer[static_cast<std::size_t>(count++)] = entry.item;
            candidate = selector->Select(inactiveItemsBuffer, count);
        } else {
            for (const auto& entry : itemsPool->entries)
                if (!entry.inUse) {
                    candidate = entry.item;
                    break;
                }
        }
        if (!Traits::Exists(candidate)) {
            candidate = creator->Create(std::move(objectParams));
            Add(candidate);
        }
        if (auto* entry = itemsPool->Find(candidate))
            entry->inUse = true;
        else
            itemsPool->Insert(candidate, true);
        return spawner->Spawn(std::move(candidate), std::move(spawnParams));
    }

    void Despawn(TInstance instance, TDespawnParams despawnParams) {
        if (!Traits::Exists(instance)) {
            engine::Log::Warning("ObjectsPool: despawn of an object that no longer exists is ignored");
            return;
        }
        // An object the pool never knew joins it now, in use until its despawn completes.
        if (!itemsPool->Find(instance)) itemsPool->Insert(instance, true);
        std::weak_ptr<Items> items = itemsPool;
        const void* key = Traits::Get(instance);
        try {
            despawner->Despawn(std::move(instance), std::move(despawnParams), [items, key] {
                if (auto alive = items.lock()) alive->MarkFree(key);
            });
        } catch (const std::exception& e) {
            engine::Log::Exception("ObjectsPool.Despawn", e);
        } catch (...) {
            engine::Log::UnknownException("ObjectsPool.Despawn");
        }
    }

    void Populate(int count, const std::vector<TObjectParams>& withParams) {
        for ([[maybe_unused]] int index : PopulateIteratively(count, withParams)) {
        }
    }

    // Lazy: each step of an enumeration creates one object and yields its index; every enumeration is a run
    // of its own.
    Sequence PopulateIteratively(int count, std::vector<TObjectParams> withParams) {
        return Sequence(*this, count, std::move(withParams));
    }

    // For tests and diagnostics.
    std::size_t Count() const { return itemsPool->Size(); }
    std::size_t FreeCount() const { return itemsPool->FreeCount(); }
    std::size_t ScratchSize() const { return inactiveItemsBuffer.size(); }
    bool IsInUse(const TInstance& item) const {
        const auto* entry = itemsPool->Find(item);
        return entry && entry->inUse;
    }
    bool Contains(const TInstance& item) const { return itemsPool->Find(item) != nullptr; }

private:
    friend Sequence;

    // The objects in the order they joined, with an index by identity. Shared with pending despawns, so
    // a completion that arrives after the pool is gone does nothing.
    struct Items {
        struct Entry {
            TInstance item;
            const void* key;
            bool inUse;
        };
        std::vector<Entry> entries;
        std::unordered_map<const void*, std::size_t> index;

        void Reserve(std::size_t n) {
            entries.reserve(n);
            index.reserve(n);
        }
        std::size_t Size() const { return entries.size(); }
        std::size_t FreeCount() const {
            std::size_t n = 0;
            for (const auto& e : entries) n += e.inUse ? 0 : 1;
            return n;
        }
        Entry* Find(const void* key) {
            if (!key) return nullptr;
            auto it = index.find(key);
            return it == index.end() ? nullptr : &entries[it->second];
        }
        Entry* Find(const TInstance& item) { return Find(static_cast<const void*>(Traits::Get(item))); }
        const Entry* Find(const TInstance& item) const { return const_cast<Items*>(this)->Find(item); }
        void Insert(const TInstance& item, bool inUse) {
            const void* key = Traits::Get(item);
            index[key] = entries.size();
            entries.push_back({item, key, inUse});
        }
        void MarkFree(const void* key) {
            if (auto* entry = Find(key)) entry->inUse = false;
        }
        void Erase(std::size_t at) {
            index.erase(entries[at].key);
            entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(at));
            for (std::size_t i = at; i < entries.size(); ++i) index[entries[i].key] = i;
        }
    };

    void Add(const TInstance& item) {
        if (!Traits::Exists(item)) throw std::runtime_error("ObjectsPool: the creator made no object");
        if (itemsPool->Find(item))
            throw std::invalid_argument("ObjectsPool: the object is already in the pool");
        itemsPool->Insert(item, false);
        if (auto* handler = PoolItemAs<IPoolObjectSetupHandler>(item)) handler->OnSetup();
        if (itemsPool->Size() > inactiveItemsBuffer.size()) inactiveItemsBuffer.resize(2 * itemsPool->Size());
    }

    void DropDestroyedFreeItems() {
        for (std::size_t i = itemsPool->entries.size(); i-- > 0;) {
            const auto& entry = itemsPool->entries[i];
            if (entry.inUse || Traits::Exists(entry.item)) continue;
            engine::Log::Warning("ObjectsPool: a free object was destroyed outside the pool; it is dropped");
            itemsPool->Erase(i);
        }
    }

    std::shared_ptr<Creator> creator;
    std::shared_ptr<Spawner> spawner;
    std::shared_ptr<Despawner> despawner;
    std::shared_ptr<Items> itemsPool;
    std::vector<TInstance> inactiveItemsBuffer;
};

}  // namespace Utils::Pools
