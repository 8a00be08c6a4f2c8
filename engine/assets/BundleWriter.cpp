/*
 * Collects entries and index lines in memory, then packs them into a zip archive with index.json
 * at its root. The Add methods queue file bytes, and those for assets and scenes also queue a line
 * of JSON, which Build joins into the index unless a whole index was set. FromFolder fills a
 * writer from a directory tree, and WriteTo puts the result of Build on disk through a partial
 * file. Build changes nothing in the writer, so it can be called again after more entries are
 * added.
 */
#include "engine/assets/BundleWriter.h"

#include "engine/runtime/ScopeExit.h"

#include <zip.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace engine {

namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool EndsWith(const std::string& text, const std::string& tail) {
    // The length test must come first, or the subtraction would wrap for a text shorter than the
    // tail.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

BundleWriter& BundleWriter::AddAsset(std::string assetName, std::string type, std::string entry,
                                     std::vector<uint8_t> bytes) {
    // The line is made before entry is moved from below. Dumping through the JSON library escapes
    // quotes and backslashes in the names.
    assetLines_.push_back(nlohmann::json{{"name", assetName}, {"type", type}, {"entry", entry}}.dump());
    files_.push_back({std::move(entry), std::move(bytes)});
    return *this;
}

BundleWriter& BundleWriter::AddAsset(std::string assetName, std::string type, std::string entry,
                                     const std::string& text) {
    return AddAsset(std::move(assetName), std::move(type), std::move(entry),
                    std::vector<uint8_t>(text.begin(), text.end()));
}

BundleWriter& BundleWriter::AddScene(std::string path, std::string entry, const std::string& text) {
    sceneLines_.push_back(nlohmann::json{{"path", path}, {"entry", entry}}.dump());
    files_.push_back({std::move(entry), std::vector<uint8_t>(text.begin(), text.end())});
    return *this;
}

BundleWriter& BundleWriter::SetIndex(std::string index) {
    // An empty string brings back the index built from the added lines.
    index_ = std::move(index);
    return *this;
}

BundleWriter& BundleWriter::AddEntry(std::string entry, std::vector<uint8_t> bytes) {
    files_.push_back({std::move(entry), std::move(bytes)});
    return *this;
}

std::vector<uint8_t> BundleWriter::Build() const {
    // This copy must live until zip_close, because the archive refers to its bytes without copying
    // them.
    std::string index = index_;
    if (index.empty()) {
        // The ordered type keeps name, assets and scenes in the order they are set here.
        nlohmann::ordered_json doc;
        doc["name"] = name_;
        doc["assets"] = nlohmann::ordered_json::array();
        for (const auto& line : assetLines_) doc["assets"].push_back(nlohmann::ordered_json::parse(line));
        doc["scenes"] = nlohmann::ordered_json::array();
        for (const auto& line : sceneLines_) doc["scenes"].push_back(nlohmann::ordered_json::parse(line));
        index = doc.dump(1);
    }

    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!target) throw std::runtime_error("cannot create archive buffer");
    // On success the archive takes over the source; on failure it is still the caller's to free.
    zip_t* zip = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    if (!zip) {
        zip_source_free(target);
        throw std::runtime_error(std::string("cannot create archive: ") + zip_error_strerror(&error));
    }
    // Takes a second reference, so the buffer outlives zip_close and can be read back. Each path
    // below must release it with zip_source_free.
    zip_source_keep(target);

    auto add = [&](const std::string& entry, const void* data, size_t size) {
        // The final 0 tells libzip not to free the data, which belongs to index or files_.
        zip_source_t* source = zip_source_buffer(zip, data, size, 0);
        // A successful add hands the source to the archive, so it is freed here only on failure.
        // With the overwrite flag a later entry replaces an earlier one of the same name,
        // including index.json, which is added first.
        if (!source || zip_file_add(zip, entry.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
            if (source) zip_source_free(source);
            throw std::runtime_error("cannot add " + entry + ": " + zip_strerror(zip));
        }
    };
    {
        // Covers a throw from either add: discarding drops the archive's reference, then the free
        // drops the one kept above.
        ScopeFail discard([&] {
            zip_discard(zip);
            zip_source_free(target);
        });
        add("index.json", index.data(), index.size());
        for (const File& file : files_) add(file.entry, file.bytes.data(), file.bytes.size());
    }
    // The data is read and compressed here, not when entries are added. A failed close leaves the
    // archive open, so its message is copied before the discard frees it.
    if (zip_close(zip) != 0) {
        std::string reason = zip_strerror(zip);
        zip_discard(zip);
        zip_source_free(target);
        throw std::runtime_error("cannot finish archive: " + reason);
    }

    std::vector<uint8_t> bytes;
    zip_stat_t stat;
    if (zip_source_stat(target, &stat) == 0 && zip_source_open(target) == 0) {
        bytes.resize(static_cast<size_t>(stat.size));
        zip_int64_t read = zip_source_read(target, bytes.data(), bytes.size());
        zip_source_close(target);
        if (read < 0) bytes.clear();
    }
    zip_source_free(target);
    // An archive holds at least index.json, so no bytes means that a step of reading back failed.
    if (bytes.empty()) throw std::runtime_error("cannot read back the archive");
    return bytes;
}

void BundleWriter::WriteTo(const fs::path& path) const {
    // Built before any folder or file is made, so a failed build leaves the disk as it was.
    std::vector<uint8_t> bytes = Build();
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    fs::path partial = path;
    partial += ".part";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw std::runtime_error("cannot write " + partial.string());
    }
    fs::rename(partial, path);
}

BundleWriter BundleWriter::FromFolder(const fs::path& folder) {
    if (!fs::is_directory(folder)) throw std::runtime_error("not a folder: " + folder.string());
    BundleWriter writer(folder.filename().string());
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting gives the entries and index lines a repeatable
    // order.
    std::sort(files.begin(), files.end());

    if (fs::exists(folder / "index.json")) {
        auto bytes = ReadFile(folder / "index.json");
        // The folder's index is taken as it stands, without parsing. The file itself is skipped
        // below because Build writes it from index_; an index.json in a subfolder is packed like
        // other files.
        writer.index_.assign(bytes.begin(), bytes.end());
        for (const fs::path& file : files) {
            std::string entry = fs::relative(file, folder).generic_string();
            if (entry != "index.json") writer.files_.push_back({entry, ReadFile(file)});
        }
        return writer;
    }

    for (const fs::path& file : files) {
        std::string entry = fs::relative(file, folder).generic_string();
        std::string lower = entry;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        // Cuts at the first dot, so "ui/main.prefab.json" is named "ui/main". The lowered copy
        // serves for matching only, and the entry keeps its case.
        std::string name = entry.substr(0, entry.find('.'));
        if (EndsWith(lower, ".scene.json")) {
            auto bytes = ReadFile(file);
            writer.AddScene(name, entry, std::string(bytes.begin(), bytes.end()));
            continue;
        }
        // The first match wins, so longer endings must stand before the shorter ones they contain:
        // "icon.sprite.png" has to meet ".sprite.png" before ".png".
        static const std::pair<const char*, const char*> kTypes[] = {
            {".prefab.json", "GameObject"},
            {".sprite.png", "Sprite"},
            {".sprite.jpg", "Sprite"},
            {".png", "Texture2D"},
            {".jpg", "Texture2D"},
            {".jpeg", "Texture2D"},
            {".clip.json", "AudioClip"},
            {".mixer.json", "AudioMixer"},
            {".controller.json", "AnimatorController"},
            {".anim.json", "AnimationClip"},
            {".skeleton.json", "SkeletonData"},
            {".material.json", "Material"},
            {".font.json", "Font"},
        };
        std::string type = "TextAsset";
        // "<name>.<type>.asset.json": an asset whose loader is registered under that type name
        // (a settings record by its class's full name).
        static const std::string kTypedEnding = ".asset.json";
        const size_t firstDot = lower.find('.');
        // For "gold.Game.Shop.asset.json" the first dot is at 4 and 4 + 1 + 11 is below the length
        // 25, so the type is the 9 characters from 5, "Game.Shop", with their case kept. In
        // "gold.asset.json" nothing lies between name and ending, 16 is not below 15, and it stays
        // a TextAsset.
        if (EndsWith(lower, kTypedEnding) && firstDot + 1 + kTypedEnding.size() < lower.size()) {
            type = entry.substr(firstDot + 1, entry.size() - firstDot - 1 - kTypedEnding.size());
        } else {
            for (const auto& [ending, typeName] : kTypes) {
                if (EndsWith(lower, ending)) {
                    type = typeName;
                    break;
                }
            }
        }
        writer.AddAsset(name, type, entry, ReadFile(file));
    }
    return writer;
}

}  // namespace engine
