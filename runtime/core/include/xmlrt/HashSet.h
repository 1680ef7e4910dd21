#pragma once

#include <xmlrt/CoreExport.h>

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace xmlrt {

XMLRT_CORE_API std::size_t stringHash(const std::string& text) noexcept;

/// Values spread over a fixed number of buckets.
template <class T>
class HashTable {
public:
    using Hash = std::size_t (*)(const T&);

    HashTable(std::size_t buckets, Hash hash) : buckets_(std::max<std::size_t>(buckets, 1)), hash_(hash) {}

    void insert(const T& value)
    {
        buckets_[bucketOf(value)].push_back(value);
        ++size_;
    }

    bool contains(const T& value) const
    {
        const std::vector<T>& bucket = buckets_[bucketOf(value)];
        return std::find(bucket.begin(), bucket.end(), value) != bucket.end();
    }

    std::size_t size() const noexcept { return size_; }

private:
    std::size_t bucketOf(const T& value) const { return hash_(value) % buckets_.size(); }

    std::vector<std::vector<T>> buckets_;
    Hash hash_;
    std::size_t size_ = 0;
};

/// A set whose copies share one table until one of them changes, so a copy costs no allocation.
template <class T>
class HashSet {
public:
    explicit HashSet(std::size_t buckets = 64, typename HashTable<T>::Hash hash = stringHash)
        : table_(std::make_shared<HashTable<T>>(buckets, hash))
    {
    }

    HashSet(std::initializer_list<T> values) : HashSet()
    {
        for (const T& value : values)
            insert(value);
    }

    // No move operations: a set is never without its table.
    HashSet(const HashSet&) = default;
    HashSet& operator=(const HashSet&) = default;

    /// False, and no change, if the value is in the set already.
    bool insert(const T& value)
    {
        if (contains(value))
            return false;
        if (isShared())
            table_ = std::make_shared<HashTable<T>>(*table_);
        table_->insert(value);
        return true;
    }

    bool contains(const T& value) const { return table_->contains(value); }
    std::size_t size() const noexcept { return table_->size(); }

private:
    // Counted through a copy, whose release orders this thread behind any that just let the table go.
    bool isShared() const { return std::shared_ptr<HashTable<T>>(table_).use_count() > 2; }

    std::shared_ptr<HashTable<T>> table_;
};

} // namespace xmlrt
