#pragma once

#include "data/TableManager.h"

#include <memory>
#include <string>

namespace Common::Settings::TablesV3 {

// A book's or sheet's lazily fetched table: the registry entry under the key on first read,
// kept after that. A key that is not registered throws and leaves the cache empty.
template <class T>
const std::shared_ptr<T>& CachedTable(std::shared_ptr<T>& cache, const std::string& key) {
    if (!cache) cache = TableManager::GetTableAs<T>(key);
    return cache;
}

}  // namespace Common::Settings::TablesV3
