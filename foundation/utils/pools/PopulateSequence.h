#pragma once
// The lazy population of a pool: an input range whose every step creates one object from the next creation
// record (or a default record once they run out), adds it to the pool as free and yields its index.
// Each begin() starts a run of its own.
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

namespace Utils::Pools {

template <class Pool, class TObjectParams>
class PopulateSequence {
public:
    PopulateSequence(Pool& pool, int count, std::vector<TObjectParams> withParams)
        : pool_(&pool), count_(count), params_(std::move(withParams)) {}

    struct Sentinel {};

    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = int;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        int operator*() const { return index_; }
        Iterator& operator++() {
            ++index_;
            CreateCurrent();
            return *this;
        }
        void operator++(int) { ++*this; }
        friend bool operator==(const Iterator& it, Sentinel) { return it.AtEnd(); }

    private:
        friend class PopulateSequence;
        bool AtEnd() const { return !owner_ || index_ >= owner_->count_; }
        explicit Iterator(const PopulateSequence* owner) : owner_(owner) { CreateCurrent(); }
        void CreateCurrent() {
            if (!owner_ || index_ >= owner_->count_) return;
            const auto i = static_cast<std::size_t>(index_);
            owner_->pool_->Add(owner_->pool_->creator->Create(i < owner_->params_.size() ? owner_->params_[i]
                                                                                         : TObjectParams{}));
        }
        const PopulateSequence* owner_ = nullptr;
        int index_ = 0;
    };

    Iterator begin() const { return Iterator(this); }
    Sentinel end() const { return {}; }

private:
    Pool* pool_;
    int count_;
    std::vector<TObjectParams> params_;
};

}  // namespace Utils::Pools
