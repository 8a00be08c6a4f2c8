/*
 * Resolves three build folders through one Lookup, which asks an environment variable first and
 * the entries of a text file second. The file is sought on the first lookup the environment does
 * not answer, and its entries then stay fixed for the life of the process, while the environment
 * is read on each call.
 */
#include "engine/runtime/BuildPaths.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <system_error>

namespace engine {

namespace {

constexpr const char* kFileName = "casino-build-paths.txt";

// The nearest `casino-build-paths.txt` above the running program, read once: `key=path` lines.
const std::map<std::string, std::filesystem::path>& FileEntries() {
    static const std::map<std::string, std::filesystem::path> entries = [] {
        std::map<std::string, std::filesystem::path> read;
        std::error_code error;
        // Linux's link to the running executable; if it cannot be read, the map stays empty.
        std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
        if (error) return read;
        for (; !folder.empty(); folder = folder.parent_path()) {
            std::ifstream in(folder / kFileName);
            if (in) {
                for (std::string line; std::getline(in, line);) {
                    const size_t equals = line.find('=');
                    // Splitting at the first '=' lets a path contain that sign. A repeated key
                    // takes its last line.
                    if (equals != std::string::npos) read[line.substr(0, equals)] = line.substr(equals + 1);
                }
                // The nearest file ends the search even if it lacks the wanted key.
                break;
            }
            // The root is its own parent, so without this test the climb would never end.
            if (folder == folder.root_path()) break;
        }
        return read;
    }();
    return entries;
}

std::filesystem::path Lookup(const char* variable, const char* key) {
    // A variable set to empty text counts as unset.
    if (const char* value = std::getenv(variable); value && *value) return value;
    const auto& entries = FileEntries();
    if (auto it = entries.find(key); it != entries.end() && !it->second.empty()) return it->second;
    throw std::runtime_error(std::string("no ") + key + " folder: set " + variable +
                             " or run a program of the build (" + kFileName + " names it)");
}

}  // namespace

std::filesystem::path BuildPaths::Content() { return Lookup("CASINO_CONTENT_DIR", "content"); }
std::filesystem::path BuildPaths::Bundles() { return Lookup("CASINO_BUNDLE_DIR", "bundles"); }
std::filesystem::path BuildPaths::DevServerData() { return Lookup("CASINO_DEVSERVER_DATA_DIR", "devserver-data"); }

}  // namespace engine
