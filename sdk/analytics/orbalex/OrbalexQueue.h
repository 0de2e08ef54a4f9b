#pragma once
// A queue of records under text keys, in insertion order, with the stored size of each record. Keys are
// unique; removal by key keeps the order of the rest.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace TirvelSdk {

template <class T>
class OrbalexQueue {
public:
    struct Entry {
        std::string key;
        T record;
        std::size_t bytes = 0;
    };

    bool Contains(const std::string& key) const { return index_.count(key) != 0; }
    std::size_t Size() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    std::size_t Bytes() const { return bytes_; }
    // Moves on with every change.
    std::uint64_t Version() const { return version_; }
    const std::list<Entry>& Entries() const { return entries_; }

    // The key must be free.
    void Append(std::string key, T record, std::size_t bytes) {
        entries_.push_back({key, std::move(record), bytes});
        index_.emplace(std::move(key), std::prev(entries_.end()));
        bytes_ += bytes;
        ++version_;
    }
    void Remove(const std::string& key) {
        const auto it = index_.find(key);
        if (it == index_.end()) return;
        bytes_ -= it->second->bytes;
        entries_.erase(it->second);
        index_.erase(it);
        ++version_;
    }
    void RemoveOldest() {
        if (!entries_.empty()) Remove(entries_.front().key);
    }
    // The keys and records of up to `count` oldest entries.
    std::vector<std::pair<std::string, T>> Oldest(std::size_t count) const {
        std::vector<std::pair<std::string, T>> out;
        out.reserve(std::min(count, entries_.size()));
        for (const auto& entry : entries_) {
            if (out.size() == count) break;
            out.emplace_back(entry.key, entry.record);
        }
        return out;
    }
    void Clear() {
        entries_.clear();
        index_.clear();
        bytes_ = 0;
        ++version_;
    }

private:
    std::list<Entry> entries_;
    std::unordered_map<std::string, typename std::list<Entry>::iterator> index_;
    std::size_t bytes_ = 0;
    std::uint64_t version_ = 0;
};

}  // namespace TirvelSdk
