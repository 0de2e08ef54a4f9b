/*
 * Loads assets by address and type, shares one load among those who ask for the same pair, and
 * counts references to it. Acquire creates an entry and either posts the work to the main thread
 * or queues it for a single worker thread, which reads the file and may decode it; both routes end
 * in Complete on the main thread, which settles the task. The entry, loader, prefab and failure
 * maps have no lock, so the public calls belong on the main thread. Only the queue and its flags,
 * kept in the shared Worker, are guarded by the mutex.
 */
#include "engine/assets/AssetCatalog.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/assets/ImageCodec.h"
#include "engine/assets/MeshJson.h"
#include "engine/assets/TextureDecoder.h"
#include "engine/assets/ImageData.h"
#include "engine/assets/PcmData.h"
#include "engine/assets/WavCodec.h"
#include "engine/async/MainThread.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

// A variable that is set but empty counts as unset, and the default is relative to the working
// directory.
std::filesystem::path DefaultRoot() {
    const char* env = std::getenv("PET_ASSETS_DIR");
    return env && *env ? std::filesystem::path(env) : std::filesystem::path("assets");
}

std::shared_ptr<Texture2D> DecodeTexture(const AssetSource& s) { return TextureDecoder::Decode(s.bytes); }

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    // Only a read error is tested: inserting an empty file sets the fail bit on the output stream,
    // yet yields a valid empty string.
    if (in.bad()) throw std::runtime_error("cannot read " + path.string());
    return std::move(text).str();
}

}  // namespace

AssetCatalog::AssetCatalog(App& app) : root_(DefaultRoot()), worker_(std::make_shared<Worker>()) {
    // Completions come back through the scheduler's main-thread queue, so it must exist (and outlive us).
    app.Extension<TaskScheduler>();
    worker_->owner = this;
    RegisterBuiltIns();
}

AssetCatalog::~AssetCatalog() {
    {
        std::lock_guard lock(worker_->mutex);
        worker_->stop = true;
        // Completions already posted check owner on the main thread, so clearing it turns them
        // into no-ops. Queued jobs are dropped, but one being read is finished before the join
        // returns.
        worker_->owner = nullptr;
        worker_->queue.clear();
    }
    worker_->wake.notify_all();
    if (thread_.joinable()) thread_.join();
}

void AssetCatalog::RegisterBuiltIns() {
    RegisterLoader<nlohmann::json>([](const AssetSource& s) {
        return std::make_shared<nlohmann::json>(nlohmann::json::parse(s.bytes));
    });
    RegisterLoader<nlohmann::ordered_json>([](const AssetSource& s) {
        return std::make_shared<nlohmann::ordered_json>(nlohmann::ordered_json::parse(s.bytes));
    });
    RegisterLoader<std::string>([](const AssetSource& s) { return std::make_shared<std::string>(s.bytes); });
    RegisterLoader<std::vector<std::uint8_t>>([](const AssetSource& s) {
        return std::make_shared<std::vector<std::uint8_t>>(s.bytes.begin(), s.bytes.end());
    });
    RegisterLoader<ImageData>(
        [](const AssetSource& s) { return std::make_shared<ImageData>(ImageCodec::DecodePng(s.bytes)); });
    RegisterLoader<PcmData>(
        [](const AssetSource& s) { return std::make_shared<PcmData>(WavCodec::Decode(s.bytes)); });
    RegisterLoader<Texture2D>(&DecodeTexture);
    RegisterLoader<Sprite>([](const AssetSource& s) {
        auto sprite = Sprite::Create(DecodeTexture(s));
        sprite->SetName(std::filesystem::path(s.address).stem().string());
        return sprite;
    });
    RegisterLoader<Mesh>([](const AssetSource& s) { return MeshJson::Parse(s.bytes); });
    // Prefabs have no file, so the loader skips the worker. The lookup happens when the posted job
    // runs, so a prefab registered after Acquire but before that moment is still found.
    loaders_[std::type_index(typeid(Prefab))] = {
        [this](const AssetSource& s) -> Erased {
            const auto it = prefabs_.find(s.address);
            if (it == prefabs_.end()) throw std::runtime_error("no object template is registered at this address");
            return it->second;
        },
        LoadThread::Main, false};
}

// Registering an address again replaces the template for later loads; an entry already loaded
// keeps the old one until it is released.
void AssetCatalog::RegisterPrefab(const std::string& address, Prefab prefab) {
    PathOf(address);  // the same addresses as files, so both kinds read alike
    prefabs_[address] = std::make_shared<Prefab>(std::move(prefab));
}

std::filesystem::path AssetCatalog::PathOf(const std::string& address) const {
    const std::filesystem::path relative(address);
    if (address.empty()) throw AssetLoadError(address, "empty address");
    if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory())
        throw AssetLoadError(address, "an address is relative to the assets root");
    // The test is per path component: "a/../b" is refused although it would stay inside the root,
    // while "a..b" is fine.
    for (const auto& part : relative)
        if (part == "..") throw AssetLoadError(address, "an address may not leave the assets root");
    return root_ / relative;
}

// A bad address or unknown type throws here, before an entry exists; later failures arrive through
// the task. Three calls for one address and type leave refs at 3 with a single load. A call during
// a load whose count fell to 0 brings that entry back to 1.
SharedTask<AssetCatalog::Erased> AssetCatalog::Acquire(const std::string& address, std::type_index type) {
    const auto loader = loaders_.find(type);
    if (loader == loaders_.end()) throw AssetLoadError(address, "no loader is registered for this type");
    std::filesystem::path path = PathOf(address);

    Key key{address, type};
    if (auto it = entries_.find(key); it != entries_.end()) {
        ++it->second.refs;
        return it->second.source.GetTask();
    }
    Entry& entry = entries_[key];
    entry.refs = 1;
    SharedTask<Erased> task = entry.source.GetTask();

    Job job{key, {address, std::move(path), {}}, loader->second};
    if (auto g = generated_.find(key); g != generated_.end())
        job.loader = {[make = g->second](const AssetSource&) { return make(); }, LoadThread::Main, false};
    // Failures match by address, whatever the type, and are used up only by new loads, since
    // existing entries returned above. The error is built before the erase because it copies the
    // message out of f.
    if (auto f = failures_.find(address); f != failures_.end()) {
        auto error = std::make_exception_ptr(AssetLoadError(address, f->second.message));
        if (f->second.times > 0 && --f->second.times == 0) failures_.erase(f);
        // Still asynchronous, like a real failure.
        MainThread::Post([worker = std::weak_ptr(worker_), key, error] {
            if (auto w = worker.lock(); w && w->owner) w->owner->Complete(key, nullptr, error);
        });
        return task;
    }
    if (!job.loader.readsFile) {
        // Still asynchronous, like a load from a file.
        MainThread::Post([worker = std::weak_ptr(worker_), job = std::move(job)] {
            auto w = worker.lock();
            if (!w || !w->owner) return;
            Erased value;
            std::exception_ptr error;
            try {
                value = job.loader.fn(job.source);
            } catch (const std::exception& e) {
                error = std::make_exception_ptr(AssetLoadError(job.source.address, e.what()));
            }
            w->owner->Complete(job.key, std::move(value), error);
        });
        return task;
    }
    Enqueue(std::move(job));
    return task;
}

void AssetCatalog::Enqueue(Job job) {
    {
        std::lock_guard lock(worker_->mutex);
        worker_->queue.push_back(std::move(job));
    }
    worker_->wake.notify_one();
    // The thread starts with the first file job. It cannot miss that job, since its wait looks at
    // the queue before sleeping.
    if (!thread_.joinable()) thread_ = std::thread(Run, worker_);
}

void AssetCatalog::Run(std::shared_ptr<Worker> worker) {
    // Loading must not compete with the frame loop.
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
    std::unique_lock lock(worker->mutex);
    for (;;) {
        worker->wake.wait(lock, [&] { return worker->stop || !worker->queue.empty(); });
        if (worker->stop) return;
        Job job = std::move(worker->queue.front());
        worker->queue.pop_front();
        // Set under the lock in the same step as the pop, so WaitIdle never sees an empty queue
        // while a job is still in hand.
        worker->busy = true;
        lock.unlock();

        Erased value;
        std::exception_ptr error;
        try {
            job.source.bytes = ReadFile(job.source.path);
            if (job.loader.thread == LoadThread::Worker) value = job.loader.fn(job.source);
        } catch (const std::exception& e) {
            error = std::make_exception_ptr(AssetLoadError(job.source.address, e.what()));
        } catch (...) {
            // An exception leaving the thread function would end the process.
            error = std::make_exception_ptr(AssetLoadError(job.source.address, "unknown failure"));
        }
        // Worker-side data is released here, not on the main thread.
        if (job.loader.thread == LoadThread::Worker || error) job.source.bytes.clear();
        // Posted before busy is cleared, so once the worker is idle its completions are already in
        // the main-thread queue. Main-thread loaders run there on the bytes read here.
        MainThread::Post([weak = std::weak_ptr(worker), job = std::move(job), value, error]() mutable {
            auto w = weak.lock();
            if (!w || !w->owner) return;
            AssetCatalog& catalog = *w->owner;
            if (!error && job.loader.thread == LoadThread::Main) {
                try {
                    value = job.loader.fn(job.source);
                } catch (const std::exception& e) {
                    error = std::make_exception_ptr(AssetLoadError(job.source.address, e.what()));
                }
            }
            catalog.Complete(job.key, std::move(value), error);
        });

        lock.lock();
        worker->busy = false;
        if (worker->queue.empty()) worker->idle.notify_all();
    }
}

// Settles the load for a key and removes the entry on failure, so the next Acquire tries again
// instead of getting the old error.
void AssetCatalog::Complete(const Key& key, Erased value, std::exception_ptr error) {
    const auto it = entries_.find(key);
    if (it == entries_.end()) return;
    if (!error && !value)
        error = std::make_exception_ptr(AssetLoadError(key.first, "the loader returned nothing"));
    // Taken out first: awaiters resume inside TrySet* and may load or release this address again.
    CompletionSource<Erased> source = it->second.source;
    if (error) {
        entries_.erase(it);
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            Log::Warning("{}", e.what());
        }
        source.TrySetException(error);
        return;
    }
    // Everyone released it while it was loading: awaiters still get the value, but the catalog
    // keeps nothing.
    if (it->second.refs <= 0)
        entries_.erase(it);
    else
        it->second.value = value;
    source.TrySetResult(std::move(value));
}

// With refs at 2, the first release leaves 1 and the second erases a finished entry. If the load
// is still running, the entry stays at 0 for Complete to remove.
void AssetCatalog::ReleaseOne(const std::string& address, std::type_index type) {
    const auto it = entries_.find({address, type});
    if (it == entries_.end() || it->second.refs <= 0) {
        Log::Warning("release of asset \"{}\", which is not loaded", address);
        return;
    }
    // A load still running keeps its entry so its awaiters get the result; it is dropped on arrival.
    if (--it->second.refs == 0 && it->second.source.IsCompleted()) entries_.erase(it);
}

// Drops one reference for each type held at this address, not all of them: counts of 2 and 1
// become 1 and 0. The types are collected first because ReleaseOne may erase from the map being
// walked.
void AssetCatalog::Release(const std::string& address) {
    std::vector<std::type_index> types;
    for (const auto& [key, entry] : entries_)
        if (key.first == address && entry.refs > 0) types.push_back(key.second);
    if (types.empty()) {
        Log::Warning("release of asset \"{}\", which is not loaded", address);
        return;
    }
    for (const auto& t : types) ReleaseOne(address, t);
}

int AssetCatalog::RefCount(const std::string& address) const {
    int n = 0;
    for (const auto& [key, entry] : entries_)
        if (key.first == address) n += entry.refs;
    return n;
}

// The value is stored only when a load succeeds, so an entry still loading counts in RefCount but
// not here.
bool AssetCatalog::IsLoaded(const std::string& address) const {
    for (const auto& [key, entry] : entries_)
        if (key.first == address && entry.refs > 0 && entry.value) return true;
    return false;
}

// A positive count fails that many new loads, a negative one fails them until this is called with
// 0. Assets already loaded are unaffected.
void AssetCatalog::InjectFailure(const std::string& address, std::string message, int times) {
    if (times == 0) {
        failures_.erase(address);
        return;
    }
    failures_[address] = {std::move(message), times};
}

// Waits for the worker only; the completions it posted may still be pending on the main thread.
// Returns false if the time runs out first.
bool AssetCatalog::WaitIdle(double maxSeconds) {
    std::unique_lock lock(worker_->mutex);
    return worker_->idle.wait_for(lock, std::chrono::duration<double>(maxSeconds),
                                  [&] { return worker_->queue.empty() && !worker_->busy; });
}

}  // namespace engine
