#pragma once

#include "engine/reflect/Any.h"

#include <map>
#include <string>

// Results by key; a key added twice keeps its first value.
class DataResultBuf {
public:
    void AddData(const std::string& key, engine::Any data);
    // Empty for an absent key.
    engine::Any operator[](const std::string& key) const;
    size_t Count() const { return datas_.size(); }

private:
    std::map<std::string, engine::Any> datas_;
};
