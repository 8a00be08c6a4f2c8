#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace engine {

// A dictionary that iterates in insertion order with O(1) lookup, for the places where iteration
// order can be seen (a C# Dictionary that is only added to iterates in insertion order). Removing
// a key and adding it again moves it to the end. Iterators stay valid until their element is erased.
template <class K, class V, class Hash = std::hash<K>, class Eq = std::equal_to<K>>
class OrderedMap {
public:
    using value_type = std::pair<const K, V>;
    using List = std::list<value_type>;
    using iterator = typename List::iterator;
    using const_iterator = typename List::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<std::pair<K, V>> items) {
        for (auto& item : items) Set(item.first, item.second);
    }
    OrderedMap(const OrderedMap& other) {
        for (const auto& item : other) Set(item.first, item.second);
    }
    OrderedMap& operator=(const OrderedMap& other) {
        if (this == &other) return *this;
        if (SameKeys(other)) {
            // The same keys in the same order: the values are copied into the nodes there are.
            auto to = items_.begin();
            for (const auto& item : other) (to++)->second = item.second;
            return *this;
        }
        Clear();
        for (const auto& item : other) Set(item.first, item.second);
        return *this;
    }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap&&) noexcept = default;

    size_t Count() const { return items_.size(); }
    size_t size() const { return items_.size(); }
    bool Empty() const { return items_.empty(); }

    bool ContainsKey(const K& key) const { return index_.count(key) != 0; }

    // C#'s Add: throws when the key is present.
    void Add(const K& key, V value) {
        if (ContainsKey(key)) throw std::invalid_argument("An item with the same key has already been added.");
        Insert(key, std::move(value));
    }
    // C#'s indexer set: replaces in place (keeping the position) or appends.
    void Set(const K& key, V value) {
        auto it = index_.find(key);
        if (it != index_.end()) {
            it->second->second = std::move(value);
        } else {
            Insert(key, std::move(value));
        }
    }
    bool TryAdd(const K& key, V value) {
        if (ContainsKey(key)) return false;
        Insert(key, std::move(value));
        return true;
    }
    // C#'s indexer get: throws when absent.
    const V& At(const K& key) const {
        auto it = index_.find(key);
        if (it == index_.end()) throw std::out_of_range("The given key was not present in the dictionary.");
        return it->second->second;
    }
    V& At(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) throw std::out_of_range("The given key was not present in the dictionary.");
        return it->second->second;
    }
    // std::map style: inserts a default value when absent.
    V& operator[](const K& key) {
        auto it = index_.find(key);
        if (it != index_.end()) return it->second->second;
        return Insert(key, V())->second;
    }
    V* Find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &it->second->second;
    }
    const V* Find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &it->second->second;
    }
    bool TryGetValue(const K& key, V& out) const {
        const V* found = Find(key);
        if (!found) return false;
        out = *found;
        return true;
    }
    bool Remove(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        items_.erase(it->second);
        index_.erase(it);
        return true;
    }
    iterator erase(iterator pos) {
        index_.erase(pos->first);
        return items_.erase(pos);
    }
    size_t erase(const K& key) { return Remove(key) ? 1 : 0; }
    iterator find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? items_.end() : it->second;
    }
    const_iterator find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? items_.end() : const_iterator(it->second);
    }
    bool contains(const K& key) const { return ContainsKey(key); }
    bool empty() const { return items_.empty(); }
    void clear() { Clear(); }
    void Clear() {
        index_.clear();
        items_.clear();
    }

    iterator begin() { return items_.begin(); }
    iterator end() { return items_.end(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }

    bool operator==(const OrderedMap& other) const {
        if (Count() != other.Count()) return false;
        auto a = begin();
        auto b = other.begin();
        for (; a != end(); ++a, ++b) {
            if (!Eq()(a->first, b->first) || !(a->second == b->second)) return false;
        }
        return true;
    }

private:
    iterator Insert(const K& key, V value) {
        items_.emplace_back(key, std::move(value));
        auto it = std::prev(items_.end());
        index_.emplace(key, it);
        return it;
    }

    bool SameKeys(const OrderedMap& other) const {
        if (items_.size() != other.items_.size()) return false;
        auto mine = items_.begin();
        for (const auto& item : other)
            if (!Eq{}((mine++)->first, item.first)) return false;
        return true;
    }

    List items_;
    std::unordered_map<K, iterator, Hash, Eq> index_;
};

}  // namespace engine
