/*
 * Keeps the named openers in one process-wide sorted map, filled by static Registration objects or
 * by direct calls. Find, All and Listing read that map, and the pointers they work with lead into
 * it. Refused registrations are logged and not thrown, since they can happen before main has
 * started.
 */
#include "foundation/navigation/Openers.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/core/Log.h"

namespace Navigation {
namespace {

// Made on first use, so registrations from other translation units' initialisers find it.
std::map<std::string, Openers::Entry, std::less<>>& Registry() {
    // std::less<> lets find take a string_view without building a string first.
    static std::map<std::string, Openers::Entry, std::less<>> registry;
    return registry;
}

std::optional<int> openedFrame;

}  // namespace

Openers::Registration::Registration(std::string name, std::string description, Opener open) {
    Register(std::move(name), std::move(description), std::move(open));
}

void Openers::Register(std::string name, std::string description, Opener open) {
    if (name.empty() || !open) {
        engine::Log::Error("An opener needs a name and a function; \"{}\" was not registered", name);
        return;
    }
    auto& registry = Registry();
    if (registry.contains(name)) {
        engine::Log::Error("Two openers are registered as \"{}\"; the first is kept", name);
        return;
    }
    // The entry copies the name because the original is still needed as the map key below.
    Entry entry{name, std::move(description), std::move(open)};
    registry.emplace(std::move(name), std::move(entry));
}

void Openers::Unregister(std::string_view name) {
    auto& registry = Registry();
    if (auto it = registry.find(name); it != registry.end()) registry.erase(it);
}

// The pointer stays valid while other openers come and go, as map nodes do not move, but not after
// this one is unregistered.
const Openers::Entry* Openers::Find(std::string_view name) {
    auto& registry = Registry();
    auto it = registry.find(name);
    return it == registry.end() ? nullptr : &it->second;
}

std::vector<const Openers::Entry*> Openers::All() {
    std::vector<const Entry*> all;
    for (const auto& [name, entry] : Registry()) all.push_back(&entry);
    return all;
}

// Descriptions line up two spaces after the longest name: with "fridge" and "shop" the width is 6,
// so "shop" is followed by four spaces and "fridge" by two.
std::string Openers::Listing() {
    std::size_t width = 0;
    for (const Entry* entry : All()) width = std::max(width, entry->name.size());
    std::string out;
    for (const Entry* entry : All()) {
        out += "  " + entry->name + std::string(width - entry->name.size() + 2, ' ') + entry->description +
               "\n";
    }
    return out.empty() ? "  (none registered)\n" : out;
}

void Openers::SetOpenedFrame(int frame) { openedFrame = frame; }
std::optional<int> Openers::OpenedFrame() { return openedFrame; }

}  // namespace Navigation
