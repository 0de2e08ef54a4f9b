#pragma once
// The App's assets by address: a path relative to the assets root ("localization/en.json"). Load<T> reads
// the file and runs T's loader on a low-priority worker thread, then completes on the main thread (through
// MainThread::Post, so the result arrives at the start of a frame's Update). Loads of the same address and
// type share one object and count references; Release drops one, and the last drops the catalog's hold
// (callers keep theirs). A failed load is not cached; its task fails with an AssetLoadError naming the
// address. Built-in types: nlohmann::json, nlohmann::ordered_json, std::string (text),
// std::vector<std::uint8_t>, ImageData (PNG), PcmData (WAV), Texture2D and Sprite (PNG, decoded on the
// worker; the GPU copy is made at the first draw, on the main thread), Mesh (MeshJson) and Prefab (an
// object template made in code and registered under its address with RegisterPrefab; no file is read).
// Other modules add theirs with RegisterLoader<T>.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <typeindex>
#include <unordered_map>

#include "engine/assets/AssetLoadError.h"
#include "engine/async/CompletionSource.h"
#include "engine/async/Task.h"
#include "engine/core/App.h"
#include "engine/core/Prefab.h"

namespace engine {

// What a loader gets: the file's bytes, and where they came from.
struct AssetSource {
    std::string address;
    std::filesystem::path path;
    std::string bytes;
};

// Where a loader runs. Main suits loaders that touch the GPU; the file is still read on the worker.
enum class LoadThread { Worker, Main };

class AssetCatalog {
public:
    template <class T>
    using Loader = std::function<std::shared_ptr<T>(const AssetSource&)>;

    explicit AssetCatalog(App& app);
    ~AssetCatalog();
    AssetCatalog(const AssetCatalog&) = delete;
    AssetCatalog& operator=(const AssetCatalog&) = delete;

    // Default: $PET_ASSETS_DIR, else "./assets". Loads already running keep the root they started with.
    void SetRoot(std::filesystem::path root) { root_ = std::move(root); }
    const std::filesystem::path& Root() const { return root_; }
    // Throws AssetLoadError for an empty, absolute or escaping ("..") address.
    std::filesystem::path PathOf(const std::string& address) const;

    // Replaces any loader for T. Worker loaders must be thread-safe; loaders throw to fail.
    template <class T>
    void RegisterLoader(Loader<T> loader, LoadThread thread = LoadThread::Worker) {
        loaders_[std::type_index(typeid(T))] = {
            [loader = std::move(loader)](const AssetSource& s) -> std::shared_ptr<void> { return loader(s); },
            thread, true};
    }

    // Load<Prefab>(address) gives this template (replacing any earlier one at the address).
    void RegisterPrefab(const std::string& address, Prefab prefab);
    void UnregisterPrefab(const std::string& address) { prefabs_.erase(address); }

    // Load<T>(address) runs make on the main thread instead of reading a file: pictures drawn in code
    // until art exists. Replaces any earlier generator of T at the address.
    template <class T>
    void RegisterGenerated(const std::string& address, std::function<std::shared_ptr<T>()> make) {
        PathOf(address);
        generated_[{address, std::type_index(typeid(T))}] = [make = std::move(make)]() -> std::shared_ptr<void> {
            return make();
        };
    }

    template <class T>
    Task<std::shared_ptr<T>> Load(std::string address) {
        SharedTask<std::shared_ptr<void>> shared = Acquire(address, std::type_index(typeid(T)));
        co_return std::static_pointer_cast<T>(co_await shared);
    }

    template <class T>
    void Release(const std::string& address) {
        ReleaseOne(address, std::type_index(typeid(T)));
    }
    // One reference of every type loaded at the address.
    void Release(const std::string& address);
    int RefCount(const std::string& address) const;   // over all types
    bool IsLoaded(const std::string& address) const;  // some type is loaded and held

    // The next `times` loads of the address fail with the message (times < 0: every load, until cleared).
    void InjectFailure(const std::string& address, std::string message, int times = -1);
    void ClearInjectedFailures() { failures_.clear(); }

    // Blocks until the worker has finished everything queued, or the time is up; true when idle. The
    // results still arrive at the next frame.
    bool WaitIdle(double maxSeconds);

private:
    using Erased = std::shared_ptr<void>;
    using Key = std::pair<std::string, std::type_index>;
    struct LoaderEntry {
        std::function<Erased(const AssetSource&)> fn;
        LoadThread thread = LoadThread::Worker;
        bool readsFile = true;  // false: the loader runs on the main thread with no bytes
    };
    struct Entry {
        int refs = 0;
        CompletionSource<Erased> source;
        Erased value;
    };
    struct Failure {
        std::string message;
        int times;
    };
    struct Job {
        Key key;
        AssetSource source;
        LoaderEntry loader;
    };
    // Shared with the worker and with posted completions, which may outlive the catalog.
    struct Worker {
        std::mutex mutex;
        std::condition_variable wake;
        std::condition_variable idle;
        std::deque<Job> queue;
        bool busy = false;
        bool stop = false;
        AssetCatalog* owner = nullptr;  // cleared (on the main thread) when the catalog goes
    };

    SharedTask<Erased> Acquire(const std::string& address, std::type_index type);
    void ReleaseOne(const std::string& address, std::type_index type);
    void Complete(const Key& key, Erased value, std::exception_ptr error);
    void Finish(Job job, std::string bytes, std::exception_ptr error);
    void Enqueue(Job job);
    static void Run(std::shared_ptr<Worker> worker);
    void RegisterBuiltIns();

    std::filesystem::path root_;
    std::unordered_map<std::type_index, LoaderEntry> loaders_;
    std::map<Key, Entry> entries_;
    std::unordered_map<std::string, Failure> failures_;
    std::unordered_map<std::string, std::shared_ptr<Prefab>> prefabs_;
    std::map<Key, std::function<Erased()>> generated_;
    std::shared_ptr<Worker> worker_;
    std::thread thread_;
};

}  // namespace engine
