#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// The names of the bingo titles by game id, as the bingo game types spell them. The bingo
// layer installs the lookup; unset, no id names a title.
class BingoTitleNames {
public:
    static std::function<std::optional<std::string>(int32_t gameId)>& Lookup() {
        static std::function<std::optional<std::string>(int32_t)> lookup;
        return lookup;
    }
    // The title's name, or the id's decimal text when it names none.
    static std::string Of(int32_t gameId) {
        std::optional<std::string> name = Lookup() ? Lookup()(gameId) : std::nullopt;
        return name ? *name : std::to_string(gameId);
    }
};
