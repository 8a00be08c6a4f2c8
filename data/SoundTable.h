#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The sound data book "#sound": one row per clip the lobby plays by id.
class SoundTable {
public:
    struct Row {
        int32_t Id = 0;
        std::optional<std::string> Path;  // resource or bundle path of the clip
        float Type = 0;                   // 1 sound effect, 2 music
        float Version = 0;
    };

    explicit SoundTable(std::vector<Row> rows) : _rows(std::move(rows)) {}
    // From a JSON array of {"Id", "Path", "Type", "Version"} objects; throws std::invalid_argument
    // naming the row and member that is wrong.
    static std::shared_ptr<SoundTable> FromJson(std::string_view text);

    // The row with that id; null when there is none.
    const Row* operator[](int32_t id) const;
    const std::vector<Row>& rows() const { return _rows; }

private:
    std::vector<Row> _rows;
};
