#pragma once

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A mode for tests and tours, off for a player: every lookup by name (a scene, a resource, a
// bundle's asset, an object path, a table row) is noted with the place that asked, and a place
// whose lookup of a name never found anything in the whole run is a miss. A lookup that is polled
// until its content arrives (a scene of a bundle still loading) is no miss once it finds it.
// Lookups the engine makes for itself are not the program's and are not noted.
class StrictContent {
public:
    static bool On() { return on_.load(std::memory_order_relaxed); }
    static void Enable(bool on);
    // Forgets every lookup noted so far.
    static void Reset();

    // A lookup's outcome. `caller` is the return address of the engine call the program made
    // (a place inside the engine itself is ignored); `where` names the place directly.
    static void Lookup(std::string_view kind, std::string_view name, bool found, const void* caller);
    static void Lookup(std::string_view kind, std::string_view name, bool found,
                       const std::source_location& where = std::source_location::current());

    // While one lives on a thread, that thread's lookups are not noted: a tool's own look at the
    // scene (a console waiting for an object to appear) is not the program's.
    class Aside {
    public:
        Aside();
        ~Aside();
        Aside(const Aside&) = delete;
        Aside& operator=(const Aside&) = delete;
    };

    struct Miss {
        std::string kind;
        std::string name;
        std::string file;  // relative to the source tree when known
        int line = 0;
        std::string function;
        std::string Place() const;
    };
    // The misses so far, one a kind, name and place, in the order first met.
    static std::vector<Miss> Misses();

    // A table of intended misses: a line a miss, "kind | name | file | why", '#' starts a comment;
    // a '*' in a name stands for any run of characters. Throws std::runtime_error naming the file
    // and the line when the file cannot be read or a line has no reason.
    struct Intended {
        std::string kind;
        std::string name;
        std::string file;
        std::string reason;
        bool Matches(const Miss& miss) const;
    };
    static std::vector<Intended> ReadTable(const std::filesystem::path& table);
    // Logs each miss: a warning "StrictContent: missing KIND "NAME" at PLACE" when the table does
    // not list it, an info line "StrictContent: intended ..." when it does. Returns how many it
    // does not list.
    static size_t Report(const std::vector<Intended>& intended);

private:
    static std::atomic<bool> on_;
};

}  // namespace engine
