#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace lobbyrecord {

// The members of a JSON object for the platform's JSON type: kept in the order they were added
// (so a record's members go out in declaration order), with a hash index over the names once an
// object has more than a few, so that parsing or reading an object of n members takes time in
// proportion to n. The platform's own ordered map searches every member for each new one.
template <class Key, class T, class IgnoredLess = std::less<Key>,
          class Allocator = std::allocator<std::pair<const Key, T>>>
class MemberMap {
public:
    using key_type = Key;
    using mapped_type = T;
    using value_type = std::pair<const Key, T>;
    using Container = std::vector<value_type, Allocator>;
    using iterator = typename Container::iterator;
    using const_iterator = typename Container::const_iterator;
    using size_type = typename Container::size_type;
    using difference_type = typename Container::difference_type;
    using allocator_type = Allocator;
    using reference = value_type&;
    using const_reference = const value_type&;
    // Names are compared for equality, with any text type.
    using key_compare = std::equal_to<>;

    MemberMap() = default;
    explicit MemberMap(const Allocator& allocator) : members_(allocator) {}
    MemberMap(const MemberMap& other)
        : members_(other.members_), slots_(other.slots_ ? std::make_unique<Slots>(*other.slots_) : nullptr) {}
    MemberMap(MemberMap&&) noexcept = default;
    MemberMap& operator=(const MemberMap& other) {
        if (this != &other) *this = MemberMap(other);
        return *this;
    }
    MemberMap& operator=(MemberMap&&) noexcept = default;
    template <class It>
    MemberMap(It first, It last, const Allocator& allocator = Allocator()) : members_(first, last, allocator) {
        Reindex();
    }
    MemberMap(std::initializer_list<value_type> init, const Allocator& allocator = Allocator())
        : members_(init, allocator) {
        Reindex();
    }

    iterator begin() noexcept { return members_.begin(); }
    iterator end() noexcept { return members_.end(); }
    const_iterator begin() const noexcept { return members_.begin(); }
    const_iterator end() const noexcept { return members_.end(); }
    const_iterator cbegin() const noexcept { return members_.cbegin(); }
    const_iterator cend() const noexcept { return members_.cend(); }
    size_type size() const noexcept { return members_.size(); }
    size_type max_size() const noexcept { return members_.max_size(); }
    size_type capacity() const noexcept { return members_.capacity(); }
    bool empty() const noexcept { return members_.empty(); }
    void clear() noexcept {
        members_.clear();
        slots_.reset();
    }

    template <class K>
    iterator find(const K& key) {
        return begin() + static_cast<difference_type>(IndexOf(key));
    }
    template <class K>
    const_iterator find(const K& key) const {
        return begin() + static_cast<difference_type>(IndexOf(key));
    }
    template <class K>
    size_type count(const K& key) const {
        return IndexOf(key) != members_.size() ? 1 : 0;
    }
    template <class K>
    bool contains(const K& key) const {
        return count(key) != 0;
    }

    template <class K>
    T& at(const K& key) {
        const size_t i = IndexOf(key);
        if (i == members_.size()) throw std::out_of_range("key not found");
        return members_[i].second;
    }
    template <class K>
    const T& at(const K& key) const {
        const size_t i = IndexOf(key);
        if (i == members_.size()) throw std::out_of_range("key not found");
        return members_[i].second;
    }
    template <class K>
    T& operator[](K&& key) {
        return emplace(std::forward<K>(key), T{}).first->second;
    }
    template <class K>
    const T& operator[](const K& key) const {
        return at(key);
    }

    // Adds a member unless one of that name is there; either way the member of that name.
    template <class K, class... Args>
    std::pair<iterator, bool> emplace(K&& key, Args&&... args) {
        const size_t i = IndexOf(key);
        if (i != members_.size()) return {begin() + static_cast<difference_type>(i), false};
        Append(std::forward<K>(key), std::forward<Args>(args)...);
        return {std::prev(end()), true};
    }
    std::pair<iterator, bool> insert(const value_type& value) { return emplace(value.first, value.second); }
    std::pair<iterator, bool> insert(value_type&& value) { return emplace(value.first, std::move(value.second)); }
    template <class It, class = std::enable_if_t<std::is_convertible_v<
                            typename std::iterator_traits<It>::iterator_category, std::input_iterator_tag>>>
    void insert(It first, It last) {
        for (; first != last; ++first) insert(*first);
    }

    // Appends a member without looking for one of the same name: for a caller that knows the
    // name is new.
    template <class K, class... Args>
    void Append(K&& key, Args&&... args) {
        members_.emplace_back(std::piecewise_construct, std::forward_as_tuple(std::forward<K>(key)),
                              std::forward_as_tuple(std::forward<Args>(args)...));
        Indexed();
    }

    template <class K>
    size_type erase(const K& key) {
        const size_t i = IndexOf(key);
        if (i == members_.size()) return 0;
        erase(begin() + static_cast<difference_type>(i));
        return 1;
    }
    iterator erase(iterator pos) { return erase(pos, std::next(pos)); }
    iterator erase(iterator first, iterator last) {
        const auto offset = std::distance(begin(), first);
        if (first == last) return first;
        // A name cannot be moved into place, so the members after the gap are rebuilt.
        Container kept(members_.get_allocator());
        kept.reserve(members_.size() - static_cast<size_t>(std::distance(first, last)));
        for (auto it = begin(); it != end(); ++it)
            if (it < first || it >= last) kept.emplace_back(it->first, std::move(it->second));
        members_ = std::move(kept);
        Reindex();
        return begin() + offset;
    }

    friend bool operator==(const MemberMap& a, const MemberMap& b) { return a.members_ == b.members_; }
    friend bool operator<(const MemberMap& a, const MemberMap& b) { return a.members_ < b.members_; }
    friend auto operator<=>(const MemberMap& a, const MemberMap& b) { return a.members_ <=> b.members_; }

private:
    // Objects up to this size are searched member by member; larger ones through the index.
    static constexpr size_t kLinear = 8;

    template <class K>
    static std::string_view Name(const K& key) {
        return std::string_view(key);
    }
    static size_t Hash(std::string_view name) { return std::hash<std::string_view>{}(name); }

    // The position of the first member of that name, or size().
    template <class K>
    size_t IndexOf(const K& key) const {
        const std::string_view name = Name(key);
        if (!slots_) {
            for (size_t i = 0; i < members_.size(); ++i)
                if (std::string_view(members_[i].first) == name) return i;
            return members_.size();
        }
        const Slots& slots = *slots_;
        const size_t mask = slots.size() - 1;
        for (size_t s = Hash(name) & mask;; s = (s + 1) & mask) {
            const uint32_t slot = slots[s];
            if (slot == 0) return members_.size();
            if (std::string_view(members_[slot - 1].first) == name) return slot - 1;
        }
    }

    // The member just appended goes into the index (built once the object outgrows a search).
    void Indexed() {
        if (members_.size() <= kLinear) return;
        if (!slots_ || members_.size() * 2 > slots_->size()) {
            Reindex();
            return;
        }
        Place(members_.size() - 1);
    }
    void Reindex() {
        slots_.reset();
        if (members_.size() <= kLinear) return;
        size_t capacity = 16;
        while (capacity < members_.size() * 4) capacity *= 2;
        slots_ = std::make_unique<Slots>(capacity, 0);
        for (size_t i = 0; i < members_.size(); ++i) Place(i);
    }
    // Earlier members of the same name stay first along the probe, so a name finds its first.
    void Place(size_t i) {
        Slots& slots = *slots_;
        const size_t mask = slots.size() - 1;
        size_t s = Hash(std::string_view(members_[i].first)) & mask;
        while (slots[s] != 0) s = (s + 1) & mask;
        slots[s] = static_cast<uint32_t>(i + 1);
    }

    // Open addressing: 0 is empty, otherwise a member's position + 1; a power of two in size,
    // at least twice the members.
    using Slots = std::vector<uint32_t>;

    Container members_;
    std::unique_ptr<Slots> slots_;  // none while the object is small
};

}  // namespace lobbyrecord
