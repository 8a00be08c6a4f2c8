#include "data/bundles/DirectoryExtension.h"

#include <filesystem>
#include <system_error>

void DirectoryExtension::DeleteFolder(const std::string& path) {
    std::error_code error;
    std::filesystem::permissions(path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, error);
    if (!std::filesystem::is_directory(path, error)) return;
    for (const auto& entry : std::filesystem::directory_iterator(path, error))
        std::filesystem::remove_all(entry.path(), error);
}

void DirectoryExtension::DeleteSrcFolder1(const std::string& path) {
    DeleteFolder(path);
    std::error_code error;
    std::filesystem::remove(path, error);
}
