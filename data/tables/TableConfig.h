#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The table settings built into the app (resource "TableConfig"). The app reads the class
// namespace and suffix and the download group; File and Path belong to the offline exporter.
class TableConfig {
public:
    struct FileConfig {
        std::string Hash, TableManager, GameSettings;
    };
    struct PathConfig {
        std::string Excel, OutputBytes, OutputJson, OutputBundle;
        std::vector<std::string> OutputPHP;
        std::string OutputClass;
    };
    struct ClassConfig {
        std::string Namaspace = "Common.Settings.TablesV3";
        std::string Suffix = "Table";
    };
    struct DownloadConfig {
        std::string Path = "tables";
        int32_t RequestCount = 1;
    };

    FileConfig File;
    PathConfig Path;
    ClassConfig Class;
    DownloadConfig Download;

    // Loaded once from the built-in resources; the defaults above when the resource is absent or
    // unreadable (logged).
    static const TableConfig& Instance();
    // Forgets the loaded configuration, or replaces it (tests).
    static void SetInstance(std::shared_ptr<TableConfig> config);

    static std::shared_ptr<TableConfig> FromJson(std::string_view text);

private:
    static inline std::shared_ptr<TableConfig> _instance;
};
