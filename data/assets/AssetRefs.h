#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

// Non-owning references to the objects a collection loaded, in load order.
class AssetRefs {
public:
    struct Entry {
        std::string name;
        std::type_index type;
        std::weak_ptr<void> object;
    };

    void Add(std::string name, std::type_index type, const std::shared_ptr<void>& object) {
        entries_.push_back(Entry{std::move(name), type, object});
    }
    void Clear() { entries_.clear(); }
    bool empty() const { return entries_.empty(); }
    // The first live object of the type named `name`; with `firstWhenUnnamed`, an empty name takes
    // the first live object of the type.
    std::shared_ptr<void> Find(std::type_index type, const std::string& name, bool firstWhenUnnamed) const {
        for (const Entry& entry : entries_) {
            if (entry.type != type) continue;
            std::shared_ptr<void> alive = entry.object.lock();
            if (alive && (entry.name == name || (firstWhenUnnamed && name.empty()))) return alive;
        }
        return nullptr;
    }
    std::vector<std::shared_ptr<void>> Alive() const {
        std::vector<std::shared_ptr<void>> alive;
        for (const Entry& entry : entries_) {
            if (auto object = entry.object.lock()) alive.push_back(std::move(object));
        }
        return alive;
    }

private:
    std::vector<Entry> entries_;
};
