/*
 * Notes lookups by name together with the place that asked, and later reports the places whose
 * lookup of a name found nothing. Both Lookup overloads build a Key and pass it to Note, which
 * files it under one mutex as found or missed. Misses takes the missed keys that were not found
 * later, turns raw return addresses into source places by running addr2line, and merges repeats;
 * Report sorts the result against the rows of ReadTable. Noting starts with Enable(true) and
 * pauses on a thread while an Aside lives there. Reset clears the notes but leaves the switch as
 * it is.
 */
#include "engine/assets/StrictContent.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/ThreadAnnotations.h"

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <tuple>
#include <unordered_set>

namespace engine {

std::atomic<bool> StrictContent::on_{false};

namespace {

// A lookup's place: the return address of the engine call, or a named source place.
struct Place {
    // Set for a lookup noted by return address, and then the other three fields stay empty; a
    // named source place leaves this null. Misses tells the two kinds apart by this pointer.
    const void* caller = nullptr;
    std::string file;
    int line = 0;
    std::string function;
    // The tuple holds references into this object, so it may be used only while the object lives,
    // as the comparison below does.
    auto Tie() const { return std::tie(caller, file, line, function); }
    bool operator<(const Place& other) const { return Tie() < other.Tie(); }
};

// The place is part of the identity: a name found from one place does not excuse a miss of the
// same name from another.
struct Key {
    std::string kind;
    std::string name;
    Place place;
    auto Tie() const { return std::tie(kind, name, place); }
    bool operator<(const Key& other) const { return Tie() < other.Tie(); }
};

// Lookups are noted from whichever thread makes them.
struct Notes {
    Mutex mutex;
    // A key can be in both sets when it missed first and was found later, so neither set alone
    // gives the answer.
    std::set<Key> found GUARDED_BY(mutex);
    std::set<Key> missed GUARDED_BY(mutex);
    std::vector<Key> order GUARDED_BY(mutex);  // the misses in the order first met
};

Notes& TheNotes() {
    // Built on first use, so a lookup made during another unit's static initialisation still finds
    // it ready.
    static Notes notes;
    return notes;
}

// A depth rather than a flag: with two nested Asides it goes 1, 2, 1, 0, and noting resumes only
// when the outer one ends.
thread_local int tAside = 0;

// The engine library's own code, whose lookups are the engine's.
struct Range {
    uintptr_t low;
    uintptr_t high;
};
const std::vector<Range>& EngineRanges() {
    static const std::vector<Range> ranges = [] {
        std::vector<Range> found;
        Dl_info self{};
        // On failure the list stays empty, and InEngine then answers false for every address.
        if (!dladdr(reinterpret_cast<const void*>(&StrictContent::Enable), &self)) return found;
        struct Search {
            const void* base;
            std::vector<Range>* out;
        } search{self.dli_fbase, &found};
        // The callback is a plain function pointer and cannot capture, so its state travels
        // through the `data` argument as a Search.
        dl_iterate_phdr(
            [](dl_phdr_info* info, size_t, void* data) {
                auto* s = static_cast<Search*>(data);
                bool mine = false;
                for (int i = 0; i < info->dlpi_phnum; ++i) {
                    const ElfW(Phdr)& header = info->dlpi_phdr[i];
                    if (header.p_type != PT_LOAD) continue;
                    const uintptr_t low = info->dlpi_addr + header.p_vaddr;
                    // The segment that maps the start of the file begins at the base dladdr
                    // reports, which identifies the library. Comparing dlpi_addr itself would not
                    // do for an object linked at a fixed address, where it is 0.
                    if (header.p_offset == 0 && reinterpret_cast<const void*>(low) == s->base) mine = true;
                }
                // Returning 0 moves on to the next loaded object; the 1 further down ends the walk
                // once the right one is done.
                if (!mine) return 0;
                for (int i = 0; i < info->dlpi_phnum; ++i) {
                    const ElfW(Phdr)& header = info->dlpi_phdr[i];
                    // Return addresses point into code, so segments that are not executable are
                    // left out.
                    if (header.p_type != PT_LOAD || !(header.p_flags & PF_X)) continue;
                    const uintptr_t low = info->dlpi_addr + header.p_vaddr;
                    s->out->push_back({low, low + header.p_memsz});
                }
                return 1;
            },
            &search);
        return found;
    }();
    return ranges;
}

bool InEngine(const void* address) {
    const auto at = reinterpret_cast<uintptr_t>(address);
    return std::any_of(EngineRanges().begin(), EngineRanges().end(),
                       [at](const Range& range) { return at >= range.low && at < range.high; });
}

void Note(Key key, bool found) {
    Notes& notes = TheNotes();
    MutexLock lock(notes.mutex);
    if (found) {
        notes.found.insert(std::move(key));
        return;
    }
    // The set gets a copy and the list the moved key, so the insert has to come first. A repeated
    // miss fails to insert and keeps its first position in the order.
    if (notes.missed.insert(key).second) notes.order.push_back(std::move(key));
}

// The source tree's root as this file was compiled, so that places read the same in every clone.
std::string_view SourceRoot() {
    constexpr std::string_view self = "engine/assets/StrictContent.cpp";
    const std::string_view file = std::source_location::current().file_name();
    // With "/src/game/engine/assets/StrictContent.cpp" the root is "/src/game/", slash included.
    // The literal above has to follow this file if it moves, or the root comes out empty and
    // Relative falls back to its folder list.
    return file.ends_with(self) ? file.substr(0, file.size() - self.size()) : std::string_view();
}

// A place compiled in another checkout (an object the compiler cache shared) names that one's
// root: the path then starts at the tree's first top folder.
std::string Relative(std::string file) {
    // A header's path as a unit of the build tree named it ("build/../engine/...") is the header's.
    file = std::filesystem::path(file).lexically_normal().string();
    const std::string_view root = SourceRoot();
    if (!root.empty() && file.starts_with(root)) return file.erase(0, root.size());
    constexpr std::string_view kTops[] = {"/engine/", "/core/",  "/net/",  "/data/",  "/ui/",
                                          "/app/",    "/lobby/", "/slot/", "/bingo/", "/tools/"};
    size_t first = std::string::npos;
    // npos is the largest size_t, so folders that do not occur drop out of the minimum and the
    // earliest match wins.
    for (std::string_view top : kTops) first = std::min(first, file.find(top));
    // The +1 also removes the slash: in "/home/u/engine/a.cpp" the match is at 7, eight characters
    // go, and "engine/a.cpp" remains.
    if (first != std::string::npos) file.erase(0, first + 1);
    return file;
}

std::string Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    // Blank text has to leave here, since substr would throw when given npos as its start.
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

// Source places for return addresses, by addr2line over each library's debug information; the
// library and offset when it cannot say.
std::map<const void*, StrictContent::Miss> Symbolise(const std::vector<const void*>& addresses) {
    std::map<const void*, StrictContent::Miss> places;
    std::map<std::string, std::vector<std::pair<const void*, uintptr_t>>> byFile;
    for (const void* address : addresses) {
        // The call's own instruction, not the one after it that the return address names.
        const auto* call = static_cast<const char*>(address) - 1;
        Dl_info info{};
        // An address in no known library gets no entry, and Misses then reports its kind and name
        // with an empty place.
        if (!dladdr(call, &info) || !info.dli_fname) continue;
        std::string file = info.dli_fname;
        if (file.empty()) file = "/proc/self/exe";
        const uintptr_t offset = reinterpret_cast<uintptr_t>(call) - reinterpret_cast<uintptr_t>(info.dli_fbase);
        byFile[file].push_back({address, offset});
        char fallback[32];
        std::snprintf(fallback, sizeof fallback, "+0x%zx", static_cast<size_t>(offset));
        // Written before addr2line runs, so this stands if the tool is absent or knows nothing.
        // The line stays 0, which Place() leaves out.
        places[address].file = file + fallback;
    }
    // One process serves all addresses of a library. Answers come back in the order asked, and
    // `next` pairs them with the entries by position.
    for (const auto& [file, entries] : byFile) {
        std::string command = "addr2line -a -f -i -C -e '" + file + "'";
        for (const auto& entry : entries) {
            char hex[32];
            std::snprintf(hex, sizeof hex, " 0x%zx", static_cast<size_t>(entry.second));
            command += hex;
        }
        command += " 2>/dev/null";
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) continue;
        std::vector<std::string> lines;
        char buffer[4096];
        while (std::fgets(buffer, sizeof buffer, pipe)) lines.push_back(Trim(buffer));
        pclose(pipe);
        // Each address: its line "0x...", then a function and "file:line" for each level of
        // inlining, innermost first. The place is the innermost level outside the engine (a
        // handle's read inlined into a step is the step's), else the outermost.
        size_t next = 0;
        for (size_t i = 0; i < lines.size() && next < entries.size();) {
            if (!lines[i++].starts_with("0x")) continue;
            std::optional<StrictContent::Miss> chosen, outermost;
            for (; i + 1 < lines.size() && !lines[i].starts_with("0x"); i += 2) {
                // Cuts a trailing note: "a/b.cpp:42 (discriminator 3)" becomes "a/b.cpp:42".
                const std::string where = lines[i + 1].substr(0, lines[i + 1].find(" ("));
                const size_t colon = where.rfind(':');
                if (colon == std::string::npos || where.substr(0, colon) == "??") continue;
                StrictContent::Miss level;
                level.file = Relative(where.substr(0, colon));
                // An unknown line printed as "?" becomes 0.
                level.line = std::atoi(where.c_str() + colon + 1);
                level.function = lines[i] == "??" ? std::string() : lines[i];
                // Copied, not moved, because `level` is still needed for `outermost` below.
                if (!chosen && !level.file.starts_with("engine/")) chosen = level;
                outermost = std::move(level);
            }
            if (!chosen) chosen = std::move(outermost);
            if (chosen) {
                StrictContent::Miss& place = places[entries[next].first];
                place.file = std::move(chosen->file);
                place.line = chosen->line;
                place.function = std::move(chosen->function);
            }
            // Advances even when no level was usable; otherwise later answers would go to the
            // wrong addresses.
            ++next;
        }
    }
    return places;
}

}  // namespace

void StrictContent::Enable(bool on) {
    // Works out the ranges before the switch goes on, so that the first noted lookup does not have
    // to walk the loaded libraries.
    if (on) (void)EngineRanges();
    on_.store(on, std::memory_order_relaxed);
}

void StrictContent::Reset() {
    Notes& notes = TheNotes();
    MutexLock lock(notes.mutex);
    notes.found.clear();
    notes.missed.clear();
    notes.order.clear();
}

void StrictContent::Lookup(std::string_view kind, std::string_view name, bool found, const void* caller) {
    // The cheap tests come first, so with the mode off a lookup costs one atomic read and builds
    // no strings.
    if (!On() || tAside > 0 || InEngine(caller)) return;
    Place place;
    place.caller = caller;
    Note({std::string(kind), std::string(name), std::move(place)}, found);
}

void StrictContent::Lookup(std::string_view kind, std::string_view name, bool found,
                           const std::source_location& where) {
    // No engine check here: a place named directly is noted even when it lies in the engine.
    if (!On() || tAside > 0) return;
    Place place;
    place.file = Relative(where.file_name());
    place.line = static_cast<int>(where.line());
    // A template's signature without the arguments it was made with.
    const std::string_view function = where.function_name();
    // "T Get() [with T = int]" becomes "T Get()", so all instantiations called from one line share
    // a key. Without the marker the whole name is kept.
    place.function = function.substr(0, function.find(" [with "));
    Note({std::string(kind), std::string(name), std::move(place)}, found);
}

StrictContent::Aside::Aside() { ++tAside; }
StrictContent::Aside::~Aside() { --tAside; }

std::string StrictContent::Miss::Place() const {
    std::string text = file;
    if (line > 0) text += ":" + std::to_string(line);
    if (!function.empty()) text += " (" + function + ")";
    return text;
}

std::vector<StrictContent::Miss> StrictContent::Misses() {
    // The keys are copied out under the lock and symbolised after it is released, so other
    // threads' lookups do not wait for addr2line.
    std::vector<Key> unfound;
    {
        Notes& notes = TheNotes();
        MutexLock lock(notes.mutex);
        for (const Key& key : notes.order)
            if (!notes.found.contains(key)) unfound.push_back(key);
    }
    std::vector<const void*> addresses;
    for (const Key& key : unfound)
        if (key.place.caller) addresses.push_back(key.place.caller);
    const std::map<const void*, Miss> symbols = Symbolise(addresses);
    std::vector<Miss> misses;
    std::set<std::tuple<std::string, std::string, std::string, int>> seen;
    for (const Key& key : unfound) {
        Miss miss;
        if (key.place.caller) {
            auto it = symbols.find(key.place.caller);
            if (it != symbols.end()) miss = it->second;
        } else {
            miss.file = key.place.file;
            miss.line = key.place.line;
            miss.function = key.place.function;
        }
        miss.kind = key.kind;
        miss.name = key.name;
        // Two return addresses of one source line are one place.
        if (seen.insert({miss.kind, miss.name, miss.file, miss.line}).second) misses.push_back(std::move(miss));
    }
    return misses;
}

namespace {

// Whether `text` is `pattern`, each '*' in it standing for any run of characters.
bool Glob(std::string_view pattern, std::string_view text) {
    const size_t star = pattern.find('*');
    if (star == std::string_view::npos) return pattern == text;
    if (!text.starts_with(pattern.substr(0, star))) return false;
    const std::string_view rest = pattern.substr(star + 1);
    // `at` runs up to the text's length so that '*' can match nothing: "icon_*" accepts "icon_",
    // where the remaining pattern and the remaining text are both empty.
    for (size_t at = star; at <= text.size(); ++at)
        if (Glob(rest, text.substr(at))) return true;
    return false;
}

}  // namespace

bool StrictContent::Intended::Matches(const Miss& miss) const {
    // Only the name takes '*'; kind and file must be equal. Line and function play no part, so a
    // row still matches after the code in that file shifts.
    return kind == miss.kind && file == miss.file && Glob(name, miss.name);
}

std::vector<StrictContent::Intended> StrictContent::ReadTable(const std::filesystem::path& table) {
    std::ifstream in(table);
    if (!in) throw std::runtime_error("strict content: cannot read the table of intended misses " + table.string());
    std::vector<Intended> rows;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // The comment is cut before the cells are split, so no cell can contain '#'.
        const std::string text = Trim(line.substr(0, line.find('#')));
        if (text.empty()) continue;
        std::vector<std::string> cells;
        size_t start = 0;
        // Splits at the first three bars only, so the reason may itself contain '|': "a | b | c |
        // d | e" has the reason "d | e".
        while (cells.size() < 3) {
            const size_t bar = text.find('|', start);
            if (bar == std::string::npos) break;
            cells.push_back(Trim(std::string_view(text).substr(start, bar - start)));
            start = bar + 1;
        }
        cells.push_back(Trim(std::string_view(text).substr(start)));
        if (cells.size() != 4 || cells[0].empty() || cells[1].empty() || cells[2].empty() || cells[3].empty())
            throw std::runtime_error(table.string() + ":" + std::to_string(number) +
                                     ": expected \"kind | name | file | why\"");
        rows.push_back({cells[0], cells[1], cells[2], cells[3]});
    }
    return rows;
}

size_t StrictContent::Report(const std::vector<Intended>& intended) {
    size_t unlisted = 0;
    for (const Miss& miss : Misses()) {
        const std::string what = miss.kind + " \"" + miss.name + "\" at " + miss.Place();
        // One row may cover several misses, and a row that matches none is passed over silently.
        const bool listed =
            std::any_of(intended.begin(), intended.end(), [&](const Intended& row) { return row.Matches(miss); });
        if (listed) {
            Log::Info("StrictContent", "intended " + what);
        } else {
            Log::Warning("StrictContent", "missing " + what);
            ++unlisted;
        }
    }
    return unlisted;
}

}  // namespace engine
