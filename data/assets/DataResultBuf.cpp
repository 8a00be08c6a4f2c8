/*
 * Stores results by key, logging a repeated key.
 */
#include "data/assets/DataResultBuf.h"

#include "core/DebugEx.h"

void DataResultBuf::AddData(const std::string& key, engine::Any data) {
    // emplace inserts only when the key is absent, so the earlier value survives.
    if (!datas_.emplace(key, std::move(data)).second) {
        DebugEx::LogError("Err!! DataResultBuf key [", key, "] already exist.");
    }
}

engine::Any DataResultBuf::operator[](const std::string& key) const {
    auto it = datas_.find(key);
    return it == datas_.end() ? engine::Any() : it->second;
}
