/*
 * Keeps bundle bytes on disk as root/address folder/version file, where the folder name is the MD5
 * of the address's path and the file name is the version's 32 hex digits. Store writes a partial
 * file, renames it into place and adds its size to a running total. When that total is unknown or
 * passes the bound, Trim walks the cache and evicts by file time, oldest first. Load refreshes
 * that time, so reading an entry moves it to the back of the eviction order. Setting the root or
 * clearing entries drops the total, and the next Store measures again.
 */
#include "engine/assets/BundleCache.h"

#include "engine/assets/AssetBundle.h"
#include "engine/device/Application.h"
#include "engine/runtime/Ascii.h"
#include "engine/runtime/Crypto.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Settings.h"
#include "engine/runtime/ThreadAnnotations.h"

#include <algorithm>
#include <chrono>

#include <fstream>
#include <iterator>
#include <system_error>

#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

std::optional<fs::path>& RootOverride() {
    static std::optional<fs::path> root;
    return root;
}

std::string_view WithoutQuery(std::string_view url) {
    size_t cut = url.find_first_of("?#");
    return cut == std::string_view::npos ? url : url.substr(0, cut);
}

// The path of an address: without its query, and without its scheme and host when it has them.
std::string_view CacheKey(std::string_view url) {
    std::string_view key = WithoutQuery(url);
    if (size_t scheme = key.find("://"); scheme != std::string_view::npos) {
        const size_t path = key.find('/', scheme + 3);
        // An address with a host but no path gets the same key as the one ending in "/".
        key = path == std::string_view::npos ? std::string_view("/") : key.substr(path);
    }
    return key;
}

// Marks an entry as used now. Stamps only grow within a run, so two uses in one clock tick still
// keep their order.
void Touch(const fs::path& entry) {
    static fs::file_time_type last{};
    fs::file_time_type now = fs::file_time_type::clock::now();
    if (now <= last) now = last + std::chrono::microseconds(1);
    last = now;
    std::error_code ec;
    // A failed stamp is ignored: the entry stays readable and merely keeps its older place in the
    // eviction order.
    fs::last_write_time(entry, now, ec);
}

// The bytes of all entries under a root, as this process last measured and changed them, so
// that a store walks the whole cache again only when the bound may be passed and not at every
// store. Entries other processes add meanwhile are seen at the next walk.
struct CacheTally {
    Mutex lock;
    // Empty while nothing has been measured; bytes has a meaning only together with a root.
    std::optional<fs::path> root GUARDED_BY(lock);
    uintmax_t bytes GUARDED_BY(lock) = 0;
};

CacheTally& Tally() {
    static CacheTally tally;
    return tally;
}

void ForgetTally() {
    CacheTally& tally = Tally();
    MutexLock hold(tally.lock);
    tally.root.reset();
}

void SetTally(const fs::path& root, uintmax_t bytes) {
    CacheTally& tally = Tally();
    MutexLock hold(tally.lock);
    tally.root = root;
    tally.bytes = bytes;
}

// The total after a store that added `added` bytes in place of `replaced`; none when this
// process has not measured that root yet.
std::optional<uintmax_t> TallyAfterStore(const fs::path& root, uintmax_t added, uintmax_t replaced) {
    CacheTally& tally = Tally();
    MutexLock hold(tally.lock);
    // An empty optional differs from every path, so an unmeasured cache and a changed root both
    // end here, and Store then calls Trim.
    if (tally.root != root) return std::nullopt;
    // The subtraction is capped because the total is unsigned and the replaced file may not have
    // been counted in it. With 100 counted, 150 replaced and 40 added the result is 40, not a
    // wrapped number.
    tally.bytes = tally.bytes - std::min(tally.bytes, replaced) + added;
    return tally.bytes;
}

}  // namespace

std::optional<Hash128> Hash128::Parse(std::string_view hex) {
    // The exact length also lets Trim and GetCachedVersions tell entries from partial files, whose
    // names are longer.
    if (hex.size() != 32) return std::nullopt;
    Hash128 hash;
    for (size_t i = 0; i < 16; ++i) {
        const int hi = HexDigit(hex[2 * i]), lo = HexDigit(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        hash.bytes[i] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return hash;
}

std::string Hash128::ToString() const { return crypto::ToHex(bytes); }

bool Hash128::isValid() const {
    for (uint8_t b : bytes)
        if (b) return true;
    return false;
}

void BundleCache::SetRoot(fs::path root) {
    ForgetTally();
    if (root.empty())
        RootOverride().reset();
    else
        RootOverride() = std::move(root);
}

fs::path BundleCache::Root() {
    if (RootOverride()) return *RootOverride();
    return fs::path(Application::persistentDataPath()) / "bundle-cache";
}

fs::path BundleCache::FolderFor(std::string_view url) {
    // Hashing gives a folder name of fixed length without separators, whatever characters the
    // address holds.
    return Root() / crypto::ToHex(crypto::Md5(crypto::AsBytes(CacheKey(url))));
}

bool BundleCache::IsVersionCached(std::string_view url, const Hash128& hash) {
    std::error_code ec;
    return fs::is_regular_file(FolderFor(url) / hash.ToString(), ec);
}

std::optional<std::vector<uint8_t>> BundleCache::Load(std::string_view url, const Hash128& hash) {
    // A missing file gives nullopt, while an empty file gives an empty vector.
    const fs::path entry = FolderFor(url) / hash.ToString();
    std::ifstream in(entry, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Touch(entry);
    return bytes;
}

bool BundleCache::Store(std::string_view url, const Hash128& hash, std::span<const uint8_t> bytes, uint32_t crc) {
    // A crc of 0 means no check. The test comes before any file is touched, so a refused download
    // leaves an earlier entry as it was.
    if (crc != 0 && Crc32(bytes) != crc) {
        Log::Error("BundleCache", "CRC mismatch for " + std::string(WithoutQuery(url)) + ": refused");
        return false;
    }
    std::error_code ec;
    fs::path folder = FolderFor(url);
    fs::create_directories(folder, ec);
    fs::path target = folder / hash.ToString();
    std::error_code sized;
    // Measured before the rename, since afterwards the target already has the new size.
    const uintmax_t replaced = fs::is_regular_file(target, sized) ? fs::file_size(target, sized) : 0;
    // The process id keeps two processes from writing the same partial file, and sharing the
    // target's folder lets the rename stay within one file system.
    fs::path partial = folder / (hash.ToString() + ".part" + std::to_string(::getpid()));
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Flushing pushes buffered bytes out, so that a full disk shows in the check below and not
        // after it. The enclosing block closes the stream before the rename.
        out.flush();
        if (!out) {
            Log::Error("BundleCache", "cannot write " + partial.string());
            fs::remove(partial, ec);
            return false;
        }
    }
    fs::rename(partial, target, ec);
    if (ec) {
        Log::Error("BundleCache", "cannot store " + target.string() + ": " + ec.message());
        fs::remove(partial, ec);
        return false;
    }
    Touch(target);
    const std::optional<uintmax_t> total = TallyAfterStore(Root(), bytes.size(), sized ? 0 : replaced);
    // The new entry is passed as the one to keep, so a store does not evict what it just wrote,
    // even when that alone exceeds the bound.
    if (!total || *total > MaxBytes()) Trim(target);
    return true;
}

uint64_t BundleCache::MaxBytes() {
    try {
        return Settings::Value<uint64_t>("bundles", "cacheMaxBytes", kDefaultMaxBytes);
    } catch (const std::exception& error) {
        Log::Warning("BundleCache",
                     std::string("no cache bound in the settings (") + error.what() + "); using the default");
        return kDefaultMaxBytes;
    }
}

void BundleCache::Trim(const fs::path& kept) {
    struct Entry {
        fs::path path;
        fs::file_time_type used;
        uintmax_t size;
    };
    std::vector<Entry> entries;
    uintmax_t total = 0;
    std::error_code ec;
    // Stepped with error codes: an entry that goes meanwhile is skipped, never thrown about.
    for (fs::directory_iterator folder(Root(), ec), end; !ec && folder != end; folder.increment(ec)) {
        std::error_code inner;
        for (fs::directory_iterator file(folder->path(), inner); !inner && file != end; file.increment(inner)) {
            std::error_code stat;
            if (!file->is_regular_file(stat) || !Hash128::Parse(file->path().filename().string())) continue;
            const uintmax_t size = file->file_size(stat);
            const fs::file_time_type used = file->last_write_time(stat);
            if (stat) continue;
            entries.push_back({file->path(), used, size});
            total += size;
        }
    }
    const uint64_t bound = MaxBytes();
    if (total <= bound) {
        SetTally(Root(), total);
        return;
    }
    // With a bound of 100 and sizes 60, 30 and 40 from oldest to newest, removing the 60 brings
    // 130 down to 70 and the loop stops.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.used < b.used; });
    for (const Entry& entry : entries) {
        if (total <= bound) break;
        if (entry.path == kept) continue;
        // A file that could not be removed stays in the total, so the loop goes on to the next
        // oldest.
        if (!fs::remove(entry.path, ec)) continue;
        total -= entry.size;
        // A folder left without versions goes with its last one.
        fs::remove(entry.path.parent_path(), ec);
    }
    SetTally(Root(), total);
}

std::vector<Hash128> BundleCache::GetCachedVersions(std::string_view url) {
    std::vector<Hash128> versions;
    std::error_code ec;
    // A folder that cannot be opened yields the end iterator, hence an empty list. The versions
    // come in directory order, which is unspecified.
    for (const auto& entry : fs::directory_iterator(FolderFor(url), ec)) {
        if (!entry.is_regular_file()) continue;
        if (auto hash = Hash128::Parse(entry.path().filename().string())) versions.push_back(*hash);
    }
    return versions;
}

void BundleCache::ClearCachedVersions(std::string_view url) {
    ForgetTally();
    std::error_code ec;
    fs::remove_all(FolderFor(url), ec);
}

bool BundleCache::ClearCache() {
    ForgetTally();
    std::error_code ec;
    fs::remove_all(Root(), ec);
    return !ec;
}

}  // namespace engine
