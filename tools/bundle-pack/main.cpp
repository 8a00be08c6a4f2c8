// bundle-pack SOURCE_FOLDER OUTPUT_FILE: packs one bundle source folder into a bundle archive.
// bundle-pack --tree SOURCE_ROOT OUTPUT_ROOT: packs every folder below SOURCE_ROOT that has no
// sub-folders into OUTPUT_ROOT/<its path>, and writes OUTPUT_ROOT/config.json, the manifest that
// names each bundle by that path with its version hash (MD5 of the archive) and CRC-32.
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleWriter.h"
#include "engine/runtime/Crypto.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string Hex(const std::array<uint8_t, 16>& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string hex;
    for (uint8_t b : bytes) {
        hex += digits[b >> 4];
        hex += digits[b & 15];
    }
    return hex;
}

bool HasSubfolders(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_directory()) return true;
    return false;
}

void PackTree(const fs::path& source, const fs::path& output) {
    std::vector<fs::path> leaves;
    for (const auto& entry : fs::recursive_directory_iterator(source)) {
        if (entry.is_directory() && !HasSubfolders(entry.path())) leaves.push_back(entry.path());
    }
    std::sort(leaves.begin(), leaves.end());
    nlohmann::ordered_json bundles = nlohmann::ordered_json::array();
    for (const fs::path& leaf : leaves) {
        const std::string name = fs::relative(leaf, source).generic_string();
        const fs::path target = output / name;
        fs::create_directories(target.parent_path());
        engine::BundleWriter::FromFolder(leaf).WriteTo(target);
        std::ifstream in(target, std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        bundles.push_back({{"Name", name}, {"Hash", Hex(engine::crypto::Md5(bytes))}, {"CRC", engine::Crc32(bytes)}});
    }
    std::ofstream(output / "config.json") << nlohmann::ordered_json{{"AssetBundles", bundles}}.dump(2) << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    const bool tree = argc == 4 && std::string(argv[1]) == "--tree";
    if (argc != 3 && !tree) {
        std::fprintf(stderr,
                     "usage: bundle-pack SOURCE_FOLDER OUTPUT_FILE\n"
                     "       bundle-pack --tree SOURCE_ROOT OUTPUT_ROOT\n");
        return 2;
    }
    try {
        if (tree) {
            PackTree(argv[2], argv[3]);
        } else {
            engine::BundleWriter::FromFolder(argv[1]).WriteTo(argv[2]);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bundle-pack: %s\n", e.what());
        return 1;
    }
    return 0;
}
