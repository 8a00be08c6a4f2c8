#include "data/TableManager.h"

#include "data/CSSettingsV3.h"

void TableManager::SetBooks(std::map<std::string, std::shared_ptr<void>> books) {
    _books = std::move(books);
    _isLoaded = true;
    CSSettingsV3::Forget();
}

void TableManager::Clear() {
    _books.clear();
    _isLoaded = false;
    CSSettingsV3::Forget();
}
