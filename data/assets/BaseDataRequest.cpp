/*
 * Keeps the results of a load by key and supplies the default storage key, under which MainData
 * looks. The two result readers throw here, so a request kind must override them before use.
 */
#include "data/assets/BaseDataRequest.h"

#include "core/DebugEx.h"
#include "core/extensions/StringExtension.h"

#include <stdexcept>

std::string BaseDataRequest::ResPath() const { return StringExtension::ExRemoveExtension(_key); }

engine::Any BaseDataRequest::GetData(const DataTransfer*) const {
    throw std::logic_error("[Error] the function GetData must be override.");
}

std::type_index BaseDataRequest::GetDataType() const {
    throw std::logic_error("[Error] the function GetType must be override.");
}

void BaseDataRequest::AddData(const std::string& key, engine::Any data) {
    // The first value wins here; SetItem is the way to replace one.
    if (_datas.contains(key)) {
        DebugEx::LogError("Err!! DataResultBuf key [", key, "] already exist.");
        return;
    }
    _datas.emplace(key, std::move(data));
}

engine::Any BaseDataRequest::Item(const std::string& key) const {
    auto it = _datas.find(key);
    return it == _datas.end() ? engine::Any() : it->second;
}
