#pragma once

#include <string>
#include <string_view>
#include <vector>

// Name search over lists of records that expose a Name.
class SearchManager {
public:
    // Case-insensitive. A query of ASCII letters only must begin the name or follow a space or a
    // hyphen in it; any other query may match anywhere. Names in list order.
    template <class List>
    static std::vector<std::string> SearchByName(const List& list, std::string_view name) {
        std::vector<std::string> found;
        for (const auto& entry : list)
            if (Matches(entry.Name, name)) found.push_back(entry.Name);
        return found;
    }
    static bool Matches(std::string_view candidate, std::string_view query);
};
