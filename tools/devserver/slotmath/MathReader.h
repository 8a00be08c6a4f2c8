#pragma once

#include "tools/devserver/slotmath/SlotMath.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Reading a math file's members: each throws MathError naming the member that is missing or out
// of range, `where` being its path in the file.
namespace slotmath::reader {

using Json = nlohmann::json;

const Json& Member(const Json& object, const char* key, const std::string& where);
int64_t Integer(const Json& value, const std::string& where, int64_t min, int64_t max);
int32_t Int(const Json& object, const char* key, const std::string& where, int64_t min, int64_t max);
const Json& Array(const Json& value, const std::string& where, size_t minSize = 1);

// Symbol ids by the names the file gives them.
class SymbolNames {
public:
    explicit SymbolNames(const std::vector<std::string>& names) : names_(names) {}
    int32_t Id(const Json& value, const std::string& where) const;

private:
    const std::vector<std::string>& names_;
};

StripSet ReadStrips(const Json& scene, const std::string& where, const SymbolNames& names, int32_t reels, int32_t rows);

}  // namespace slotmath::reader
