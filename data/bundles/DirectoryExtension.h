#pragma once

#include <string>

// Folder clean-up.
class DirectoryExtension {
public:
    // Empties the folder (files and sub-folders); the folder itself stays.
    static void DeleteFolder(const std::string& path);
    // Empties the folder, then deletes it.
    static void DeleteSrcFolder1(const std::string& path);
};
