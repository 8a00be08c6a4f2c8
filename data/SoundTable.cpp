#include "data/SoundTable.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

[[noreturn]] void Fail(size_t row, const std::string& problem) {
    throw std::invalid_argument("#sound row " + std::to_string(row) + ": " + problem);
}

float Number(const nlohmann::json& node, const char* key, size_t row) {
    auto it = node.find(key);
    if (it == node.end()) return 0;
    if (!it->is_number() || !std::isfinite(it->get<double>())) Fail(row, std::string(key) + " must be a number");
    return it->get<float>();
}

}  // namespace

std::shared_ptr<SoundTable> SoundTable::FromJson(std::string_view text) {
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_array()) throw std::invalid_argument("#sound: expected a JSON array of rows");
    std::vector<Row> rows;
    for (size_t i = 0; i < root.size(); ++i) {
        const nlohmann::json& node = root[i];
        if (!node.is_object()) Fail(i, "expected an object");
        Row row;
        auto id = node.find("Id");
        if (id == node.end() || !id->is_number_integer() || id->get<int64_t>() < std::numeric_limits<int32_t>::min() ||
            id->get<int64_t>() > std::numeric_limits<int32_t>::max())
            Fail(i, "Id must be a 32-bit integer");
        row.Id = static_cast<int32_t>(id->get<int64_t>());
        if (auto path = node.find("Path"); path != node.end() && !path->is_null()) {
            if (!path->is_string()) Fail(i, "Path must be a text");
            row.Path = path->get<std::string>();
        }
        row.Type = Number(node, "Type", i);
        row.Version = Number(node, "Version", i);
        rows.push_back(std::move(row));
    }
    return std::make_shared<SoundTable>(std::move(rows));
}

const SoundTable::Row* SoundTable::operator[](int32_t id) const {
    for (const Row& row : _rows)
        if (row.Id == id) return &row;
    return nullptr;
}
