#pragma once

#include <map>
#include <memory>
#include <string>

// The data books by name ("#sound"), available once the tables have been loaded.
class TableManager {
public:
    static bool IsLoaded() { return _isLoaded; }
    // Replaces the books and marks the tables loaded.
    static void SetBooks(std::map<std::string, std::shared_ptr<void>> books);
    template <class T>
    static std::shared_ptr<T> GetBook(const std::string& name) {
        auto it = _books.find(name);
        return it == _books.end() ? nullptr : std::static_pointer_cast<T>(it->second);
    }
    // Back to not loaded.
    static void Clear();

private:
    static inline bool _isLoaded = false;
    static inline std::map<std::string, std::shared_ptr<void>> _books;
};
