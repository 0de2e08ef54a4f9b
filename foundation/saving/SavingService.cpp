/*
 * Keeps named packages as JSON text in the store and turns each into a typed container when an
 * owner first asks for it. Bootstrap parses the stored texts into items, GetPackageOfType decodes
 * one with the caller's type, and WritePackages turns the containers back into text. Owners and
 * the service share the container, so a change made in place is picked up at the next write
 * without notice. Text that cannot be read is copied to a backup key before a fresh container can
 * overwrite it. Inject has to run first; Bootstrap is started on demand.
 */
#include "foundation/saving/SavingService.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "foundation/saving/SaveBackup.h"
#include "foundation/saving/SaveReadDamage.h"

namespace Services::Saving {

SavingService::~SavingService() {
    // The App may be gone or replaced by now, so the stored pointer is only compared with the
    // current one before it is used.
    if (_periodicApp && engine::App::TryCurrent() == _periodicApp)
        _periodicApp->OnPeriodicSave.Remove(_periodicSave);
    if (isBootstrapComplete && _signalBus)
        _signalBus->TryUnsubscribe<AppState::AppStateChangeSignal>(this,
                                                                   &SavingService::HandleAppStateChanged);
}

void SavingService::Inject(engine::Injector& in) {
    in.Resolve(_signalBus);
    in.Resolve(_store);
    in.ResolveId(_types, kTypeRegistryId);
    if (!in.TryResolve(_clock)) _clock = engine::App::CurrentClock();
}

void SavingService::Bootstrap() {
    if (isBootstrapComplete) return;
    _signalBus->Subscribe<AppState::AppStateChangeSignal>(this, &SavingService::HandleAppStateChanged);
    isBootstrapComplete = true;
    if (auto* app = engine::App::TryCurrent()) {
        _periodicApp = app;
        _periodicSave = app->OnPeriodicSave.Add([this] { WritePackages(true); });
    }
    items.clear();
    persistantJsons =
        std::make_unique<Utils::Persistent::PersistentStringDictionary>(_store, std::string(kPackagesPrefix));
    Load();
}

std::shared_ptr<SaveContainerBase> SavingService::GetPackageOfType(const std::string& packageKey,
                                                                   const SavePackageType& type) {
    if (!isBootstrapComplete) Bootstrap();
    Package* package = Find(packageKey);
    if (!package) package = RecoverUnlisted(packageKey);
    if (!package) {
        auto container = type.create();
        // The empty writtenText differs from any JSON text, so even an untouched new package is
        // written at the next save, periodic or not.
        items.emplace_back(packageKey, Package{container, std::nullopt, {}, {}});
        return container;
    }
    if (package->container) {
        if (package->container->GetItemType() == type.itemType) return package->container;
        // The first owner keeps the saved container; this one gets a container of its own that is not saved.
        engine::Log::Error("Error key: {}:the package is taken as \"{}\", not \"{}\"", packageKey,
                           package->container->GetTag(), type.tag);
        return type.create();
    }
    if (package->stored) {
        // Has to be open before the read, as readers report to the collection of this thread. If
        // the read throws, its reports are dropped, since KeepUnreadable has already kept the
        // text.
        SaveReadDamage::Collection damage;
        try {
            package->container = type.read(*package->stored, Context());
        } catch (const std::exception& e) {
            engine::Log::Error("Error key: {}:{}", packageKey, e.what());
            KeepUnreadable(packageKey, package->storedText);
        }
        package->stored.reset();
        if (package->container && !damage.Reports().empty()) ReportDamaged(packageKey, damage.Text());
        if (package->container) return package->container;
    }
    package->container = type.create();
    return package->container;
}

void SavingService::Save() {
    WritePackages(false);
    _store->Save();
}

void SavingService::WritePackages(bool onlyChanged) {
    if (!isBootstrapComplete) Bootstrap();
    const auto context = Context();
    for (auto& [key, package] : items) {
        // A package nobody asked for this run keeps its stored text as it is.
        if (!package.container) continue;
        std::string text;
        try {
            // The text is complete before the store is touched, so a failing Write, or a dump that
            // meets invalid UTF-8, leaves the previous entry alone and the loop goes on with the
            // next package.
            text = package.container->Write(context).dump();
        } catch (const std::exception& e) {
            engine::Log::Warning("Saved package \"{}\" could not be written and keeps its previous text: {}",
                                 key, e.what());
            continue;
        }
        // Comparing whole texts stands in for a dirty flag, which owners changing a list in place
        // could not set.
        if (onlyChanged && text == package.writtenText) continue;
        package.writtenText = text;
        persistantJsons->Set(key, std::move(text));
    }
}

void SavingService::Load() {
    std::vector<std::pair<std::string, Package>> loaded;
    for (auto& [key, text] : persistantJsons->ToDictionary()) {
        // The key list always starts with an empty key; it names no package.
        if (key.empty() && text.empty()) continue;
        bool seen = false;
        // The first of several entries with one key wins, which keeps keys in items unique for
        // Find.
        for (const auto& entry : loaded) seen = seen || entry.first == key;
        if (seen) continue;
        Package package = LoadPackage(key, std::move(text));
        loaded.emplace_back(std::move(key), std::move(package));
    }
    items = std::move(loaded);
}

SavingService::Package SavingService::LoadPackage(const std::string& key, std::string text) {
    Package package;
    if (text.empty()) {
        engine::Log::Warning("Saved package \"{}\" has no stored text; it starts empty", key);
        return package;
    }
    std::string error;
    auto json = engine::Json::TryParse(text, &error);
    // Only the JSON is parsed here, as the item type is unknown until an owner asks. Otherwise the
    // returned package is empty, and the text stays in the store until an owner takes the package
    // and it is saved.
    if (json && json->is_object()) {
        package.stored = std::move(json);
        package.writtenText = text;
        package.storedText = std::move(text);
    } else {
        engine::Log::Warning("Saved package \"{}\" is not readable: {}", key,
                             json ? std::string("not a JSON object") : error);
        KeepUnreadable(key, text);
    }
    return package;
}

SavingService::Package* SavingService::RecoverUnlisted(const std::string& packageKey) {
    // The key list separates names with commas, so a key that contains one could not be told from
    // several names and is not recovered.
    if (packageKey.empty() || packageKey.find(',') != std::string::npos || !persistantJsons->Has(packageKey))
        return nullptr;
    const std::string listKey = std::string(kPackagesPrefix) + "/" +
                                std::string(Utils::Persistent::PersistentStringDictionary::kPrefsStorageKey);
    // The list is kept before a later save of the recovered package can rewrite it.
    const std::string backupKey = SaveBackup::Keep(*_store, listKey, _store->GetString(listKey));
    engine::Log::Warning(
        "Saved package \"{}\" is missing from the key list \"{}\"; it is read from its stored entry and the "
        "list is kept under \"{}\"",
        packageKey, listKey, backupKey);
    items.emplace_back(packageKey, LoadPackage(packageKey, persistantJsons->Get(packageKey)));
    return &items.back().second;
}

void SavingService::ReportDamaged(const std::string& packageKey, const std::string& why) {
    if (!isBootstrapComplete) Bootstrap();
    Package* package = Find(packageKey);
    // storedText is the text as loaded and is not updated by saves, so damage an owner finds late
    // still backs up what was read, even after a periodic save has replaced the entry.
    const std::string text = package && !package->storedText.empty() ? package->storedText
                                                                     : persistantJsons->Get(packageKey);
    // What the owner made of it replaces the damaged text at the next save, periodic ones included, even
    // where the two would read the same.
    if (package) package->writtenText.clear();
    if (text.empty()) {
        engine::Log::Warning("Saved package \"{}\" is damaged: {}", packageKey, why);
        return;
    }
    const std::string backupKey =
        SaveBackup::Keep(*_store, std::string(kPackagesPrefix) + "/" + packageKey, text);
    engine::Log::Warning("Saved package \"{}\" is damaged: {}; its stored text is kept under \"{}\"",
                         packageKey, why, backupKey);
}

void SavingService::HandleAppStateChanged(const AppState::AppStateChangeSignal& signal) {
    if (!signal.HasFocus) Save();
}

SavingService::Package* SavingService::Find(const std::string& packageKey) {
    for (auto& [key, package] : items)
        if (key == packageKey) return &package;
    return nullptr;
}

SaveJsonContext SavingService::Context() const {
    // Dereferences both pointers, so no package can be read or written before Inject has set them.
    return SaveJsonContext{*_types, *_clock};
}

void SavingService::KeepUnreadable(const std::string& packageKey, std::string_view text) {
    const std::string backupKey =
        SaveBackup::Keep(*_store, std::string(kPackagesPrefix) + "/" + packageKey, text);
    engine::Log::Warning("The unreadable text of saved package \"{}\" is kept under \"{}\"", packageKey,
                         backupKey);
}

}  // namespace Services::Saving
