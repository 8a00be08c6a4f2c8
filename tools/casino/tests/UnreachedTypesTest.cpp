// Every registered class that neither the shipped content nor the program's own code reaches is
// named in the README's "What the system does not do". A component left on no object, or a command
// in no flow, would otherwise sit in the library while the README says the system has it. The
// other way round, the list names (in backquotes) only what the tree lacks: a name there of a class
// the tree reaches, a clip the bundles carry or an object or asset they ship is an entry outgrown.
// A sentence of the list that speaks of the bundles or their clips names what it means in
// backquotes, so that this check reaches it.
//
// Reach is read from the tree as it stands, file by file:
// - content reaches a class it names as a component or object type (a scene, prefab or clip's
//   "type" or "component"), or names anywhere in a binding map or text file;
// - the program's entry files (each main.cpp, and the start-up calls its CMakeLists.txt files
//   declare) are reached; a source file is reached when a reached class is registered in it or in its
//   header or source twin, or when reached code names its stem (an include names it too);
// - reached code reaches the classes it names: as a type (a template argument, pointer, base, member,
//   scope) or by full name in a string, never by its own declaration or a call of a same-named function.
// Tests and benchmarks reach nothing.
#include "engine/reflect/RegisteredTypeNames.h"
#include "engine/runtime/BuildPaths.h"
#include "engine/tests/TestFolders.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

// A namespace of its own: the tests of this program compile in batches.
namespace unreachedtypes {

namespace fs = std::filesystem;
using nlohmann::json;

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// A class's name as its code writes it: the last part of its full name ("Korvane.Slot.X", "Table+Row").
std::string ShortName(const std::string& fullName) {
    const size_t cut = fullName.find_last_of(".+");
    return cut == std::string::npos ? fullName : fullName.substr(cut + 1);
}

// The class enclosing a nested one ("ScrollRectV2.AxisSturct" in "ScrollRectV2"), or "".
std::string OuterName(const std::string& fullName) {
    const size_t cut = fullName.find_last_of(".+");
    return cut == std::string::npos ? "" : fullName.substr(0, cut);
}

struct SourceFile {
    fs::path path;
    std::string stem;
    bool entry = false;
    std::set<std::string> registers;  // full names registered in it or its header/source twin
    std::set<std::string> names;      // what it names (classes, stems of includes, quoted full names)
};

// The names a C++ source reaches: identifiers used as types, the stems of what it includes, and
// dotted names in quotes. A line's declaration of a class ("class X") and any "X(" on the line
// (a constructor, or a function of that name) do not count.
std::set<std::string> NamesInSource(const std::string& text) {
    std::set<std::string> names;
    size_t lineStart = 0;
    while (lineStart < text.size()) {
        size_t lineEnd = text.find('\n', lineStart);
        if (lineEnd == std::string::npos) lineEnd = text.size();
        const std::string_view line(text.data() + lineStart, lineEnd - lineStart);
        lineStart = lineEnd + 1;

        if (line.find("#include") != std::string_view::npos) {
            const size_t open = line.find('"');
            const size_t close = open == std::string_view::npos ? open : line.find('"', open + 1);
            if (close != std::string_view::npos)
                names.insert(fs::path(std::string(line.substr(open + 1, close - open - 1))).stem().string());
            continue;
        }
        struct Word {
            std::string_view text;
            size_t begin;
            size_t end;
        };
        std::vector<Word> words;
        for (size_t i = 0; i < line.size();) {
            if (!IsWordChar(line[i]) || std::isdigit(static_cast<unsigned char>(line[i]))) {
                ++i;
                continue;
            }
            size_t j = i;
            while (j < line.size() && IsWordChar(line[j])) ++j;
            words.push_back({line.substr(i, j - i), i, j});
            i = j;
        }
        std::set<std::string_view> called;
        for (const Word& word : words) {
            size_t next = word.end;
            while (next < line.size() && line[next] == ' ') ++next;
            if (next < line.size() && line[next] == '(') called.insert(word.text);
        }
        for (size_t w = 0; w < words.size(); ++w) {
            const Word& word = words[w];
            if (called.count(word.text)) continue;
            const char before = word.begin > 0 ? line[word.begin - 1] : ' ';
            if (before == '.' || before == '>') continue;
            if (w > 0 && (words[w - 1].text == "class" || words[w - 1].text == "struct")) continue;
            names.emplace(word.text);
        }
        for (size_t open = line.find('"'); open != std::string_view::npos;) {
            const size_t close = line.find('"', open + 1);
            if (close == std::string_view::npos) break;
            const std::string_view quoted = line.substr(open + 1, close - open - 1);
            if (!quoted.empty() &&
                std::all_of(quoted.begin(), quoted.end(), [](char c) { return IsWordChar(c) || c == '.'; }))
                names.emplace(quoted);
            open = line.find('"', close + 1);
        }
    }
    return names;
}

// The words of the start-up declarations of a CMakeLists.txt (casino_startup's headers and calls).
std::set<std::string> NamesInStartupDeclarations(const std::string& text) {
    std::set<std::string> names;
    for (size_t at = text.find("casino_startup("); at != std::string::npos; at = text.find("casino_startup(", at + 1)) {
        const size_t end = text.find(')', at);
        const std::string block = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        for (size_t i = 0; i < block.size();) {
            if (!IsWordChar(block[i])) {
                ++i;
                continue;
            }
            size_t j = i;
            while (j < block.size() && IsWordChar(block[j])) ++j;
            names.insert(block.substr(i, j - i));
            i = j;
        }
    }
    return names;
}

// The full names registered with ENGINE_TYPE(Class, "Full.Name") in a source.
std::set<std::string> RegisteredIn(const std::string& text) {
    std::set<std::string> registered;
    const std::string macro = "ENGINE_TYPE(";
    for (size_t at = text.find(macro); at != std::string::npos; at = text.find(macro, at + 1)) {
        if (at > 0 && IsWordChar(text[at - 1])) continue;
        const size_t comma = text.find(',', at);
        const size_t open = comma == std::string::npos ? comma : text.find('"', comma);
        const size_t close = open == std::string::npos ? open : text.find('"', open + 1);
        if (close == std::string::npos || text.find(')', at) < open) continue;
        registered.insert(text.substr(open + 1, close - open - 1));
    }
    return registered;
}

void CollectContentNames(const json& value, std::set<std::string>& names) {
    if (value.is_array()) {
        for (const json& item : value) CollectContentNames(item, names);
    } else if (value.is_object()) {
        for (const auto& item : value.items()) {
            if ((item.key() == "type" || item.key() == "component") && item.value().is_string())
                names.insert(item.value().get<std::string>());
            CollectContentNames(item.value(), names);
        }
    }
}

std::set<std::string> NamesInContent(const fs::path& content) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(content)) {
        if (!entry.is_regular_file()) continue;
        const std::string extension = entry.path().extension().string();
        if (extension == ".json") {
            const json document = json::parse(ReadText(entry.path()), nullptr, false);
            if (!document.is_discarded()) CollectContentNames(document, names);
        } else if (extension == ".xml" || extension == ".txt") {
            const std::string text = ReadText(entry.path());
            for (size_t i = 0; i < text.size();) {
                if (!IsWordChar(text[i])) {
                    ++i;
                    continue;
                }
                size_t j = i;
                while (j < text.size() && (IsWordChar(text[j]) || text[j] == '.')) ++j;
                size_t end = j;
                while (end > i && text[end - 1] == '.') --end;
                names.insert(text.substr(i, end - i));
                i = j;
            }
        }
    }
    return names;
}

// The program's sources below `root`: every .h and .cpp outside tests, benchmarks and build trees,
// and the CMakeLists.txt files for their start-up declarations.
std::vector<SourceFile> ReadSources(const fs::path& root) {
    std::vector<SourceFile> files;
    std::map<fs::path, std::set<std::string>> registeredIn;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path& path = it->path();
        const std::string name = path.filename().string();
        if (it->is_directory()) {
            const bool top = path.parent_path() == root;
            if (name.starts_with('.') || name == "tests" || name == "bench" ||
                (top && (name.starts_with("build") || name == "content")))
                it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file()) continue;
        const std::string extension = path.extension().string();
        SourceFile file;
        file.path = path;
        file.stem = path.stem().string();
        const std::string text = ReadText(path);
        if (name == "CMakeLists.txt") {
            file.entry = true;
            file.stem.clear();
            file.names = NamesInStartupDeclarations(text);
        } else if (extension == ".h" || extension == ".cpp") {
            file.entry = name == "main.cpp";
            file.names = NamesInSource(text);
            registeredIn[path] = RegisteredIn(text);
        } else {
            continue;
        }
        files.push_back(std::move(file));
    }
    for (SourceFile& file : files) {
        if (file.stem.empty()) continue;
        for (const char* twin : {".h", ".cpp"}) {
            fs::path sibling = file.path;
            sibling.replace_extension(twin);
            if (auto found = registeredIn.find(sibling); found != registeredIn.end())
                file.registers.insert(found->second.begin(), found->second.end());
        }
    }
    std::sort(files.begin(), files.end(), [](const SourceFile& a, const SourceFile& b) { return a.path < b.path; });
    return files;
}

// The classes of `typeNames` registered in the sources below `root` that no content below
// `content` and no reached code reaches; `registered` gets every class of `typeNames` registered
// there, reached or not.
std::vector<std::string> Unreached(const std::vector<std::string>& typeNames, const fs::path& root,
                                   const fs::path& content, std::set<std::string>* registered = nullptr) {
    const std::vector<SourceFile> files = ReadSources(root);
    std::set<std::string> registeredInSources;
    for (const SourceFile& file : files) registeredInSources.insert(file.registers.begin(), file.registers.end());
    std::multimap<std::string, std::string> byShortName;
    std::set<std::string> types;
    for (const std::string& name : typeNames)
        if (registeredInSources.count(name)) {
            types.insert(name);
            byShortName.emplace(ShortName(name), name);
        }

    const std::set<std::string> contentNames = NamesInContent(content);
    std::set<std::string> reached;
    for (const std::string& name : types)
        if (contentNames.count(name)) reached.insert(name);
    std::set<std::string> reachedWords;
    std::vector<bool> fileReached(files.size(), false);
    for (bool changed = true; changed;) {
        changed = false;
        for (size_t i = 0; i < files.size(); ++i) {
            const SourceFile& file = files[i];
            if (fileReached[i]) continue;
            const bool ownsReached = std::any_of(file.registers.begin(), file.registers.end(),
                                                 [&](const std::string& name) { return reached.count(name) > 0; });
            if (!file.entry && !ownsReached && !reachedWords.count(file.stem)) continue;
            fileReached[i] = true;
            changed = true;
            for (const std::string& name : file.names) {
                if (name == file.stem) continue;
                reachedWords.insert(name);
                if (types.count(name)) reached.insert(name);
                for (auto [it, end] = byShortName.equal_range(name); it != end; ++it) reached.insert(it->second);
            }
        }
        for (const std::string& name : types)
            if (!reached.count(name) && reached.count(OuterName(name))) {
                reached.insert(name);
                changed = true;
            }
    }
    std::vector<std::string> unreached;
    for (const std::string& name : types)
        if (!reached.count(name)) unreached.push_back(name);
    if (registered) *registered = types;
    return unreached;
}

// The names in backquotes of a Markdown file's section `heading`, whole and by their last part.
std::set<std::string> NamedInSection(const fs::path& markdown, const std::string& heading) {
    const std::string text = ReadText(markdown);
    std::set<std::string> named;
    const size_t start = text.find("\n" + heading + "\n");
    if (start == std::string::npos) return named;
    const size_t end = text.find("\n## ", start + heading.size() + 1);
    const std::string section = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    for (size_t open = section.find('`'); open != std::string::npos;) {
        const size_t close = section.find('`', open + 1);
        if (close == std::string::npos) break;
        const std::string quoted = section.substr(open + 1, close - open - 1);
        named.insert(quoted);
        named.insert(ShortName(quoted));
        open = section.find('`', close + 1);
    }
    return named;
}

// The names in backquotes of a Markdown file's section `heading`, as written, in order.
std::vector<std::string> QuotedInSection(const fs::path& markdown, const std::string& heading) {
    const std::string text = ReadText(markdown);
    std::vector<std::string> quoted;
    const size_t start = text.find("\n" + heading + "\n");
    if (start == std::string::npos) return quoted;
    const size_t end = text.find("\n## ", start + heading.size() + 1);
    const std::string section = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    for (size_t open = section.find('`'); open != std::string::npos;) {
        const size_t close = section.find('`', open + 1);
        if (close == std::string::npos) break;
        quoted.push_back(section.substr(open + 1, close - open - 1));
        open = section.find('`', close + 1);
    }
    return quoted;
}

// The sentences of a Markdown file's section `heading` that speak of the bundles or their clips and
// name nothing in backquotes. Only backquoted names are held to the tree, so what such a sentence
// says the bundles lack would go unchecked. A sentence ends at ". " or at a list item's start.
std::vector<std::string> UnnamedContentClaimsIn(const fs::path& markdown, const std::string& heading) {
    const std::string text = ReadText(markdown);
    std::vector<std::string> claims;
    const size_t start = text.find("\n" + heading + "\n");
    if (start == std::string::npos) return claims;
    const size_t end = text.find("\n## ", start + heading.size() + 1);
    std::istringstream lines(text.substr(
        start + heading.size() + 2, end == std::string::npos ? std::string::npos : end - start - heading.size() - 2));
    std::vector<std::string> sentences(1);
    for (std::string line; std::getline(lines, line);) {
        const size_t first = line.find_first_not_of(' ');
        if (first == std::string::npos) continue;
        if (line.compare(first, 2, "- ") == 0) {
            sentences.emplace_back();
            line = line.substr(first + 2);
        } else {
            line = line.substr(first);
        }
        for (size_t at = 0; at < line.size(); ++at) {
            sentences.back() += line[at];
            if (line[at] == '.' && (at + 1 == line.size() || line[at + 1] == ' ')) sentences.emplace_back();
        }
        if (!sentences.back().empty()) sentences.back() += ' ';
    }
    const auto speaksOfContent = [](const std::string& sentence) {
        for (const char* word : {"bundle", "bundles", "clip", "clips"})
            for (size_t at = 0; (at = sentence.find(word, at)) != std::string::npos; ++at) {
                const size_t after = at + std::string_view(word).size();
                if ((at == 0 || !IsWordChar(sentence[at - 1])) &&
                    (after == sentence.size() || !IsWordChar(sentence[after])))
                    return true;
            }
        return false;
    };
    for (std::string& sentence : sentences) {
        while (!sentence.empty() && sentence.front() == ' ') sentence.erase(sentence.begin());
        while (!sentence.empty() && sentence.back() == ' ') sentence.pop_back();
        if (speaksOfContent(sentence) && sentence.find('`') == std::string::npos) claims.push_back(sentence);
    }
    return claims;
}

// What the shipped content has by name: its sound and animation clips (a clip file's name and
// stem, a controller's states) and its objects and assets (a scene or prefab object's name, a
// bundle file's name and stem).
struct ShippedNames {
    std::set<std::string> clips;
    std::set<std::string> things;
};

void CollectObjectNames(const json& value, std::set<std::string>& names) {
    if (value.is_array()) {
        for (const json& item : value) CollectObjectNames(item, names);
    } else if (value.is_object()) {
        if (value.contains("name") && value["name"].is_string() &&
            (value.contains("components") || value.contains("children")))
            names.insert(value["name"].get<std::string>());
        for (const auto& item : value.items()) CollectObjectNames(item.value(), names);
    }
}

ShippedNames NamesShipped(const fs::path& bundles) {
    ShippedNames shipped;
    if (!fs::exists(bundles)) return shipped;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(bundles)) {
        if (!entry.is_regular_file()) continue;
        const std::string file = entry.path().filename().string();
        const std::string stem = file.substr(0, file.find('.'));
        shipped.things.insert(file);
        shipped.things.insert(stem);
        if (file.ends_with(".clip.json") || file.ends_with(".anim.json")) shipped.clips.insert(stem);
        if (!file.ends_with(".json")) continue;
        const json document = json::parse(ReadText(entry.path()), nullptr, false);
        if (document.is_discarded()) continue;
        if (file.ends_with(".clip.json") || file.ends_with(".anim.json")) {
            if (document.is_object() && document.contains("name") && document["name"].is_string())
                shipped.clips.insert(document["name"].get<std::string>());
        } else if (file.ends_with(".controller.json")) {
            for (const json& state : document.value("states", json::array()))
                if (state.is_object() && state.contains("name") && state["name"].is_string())
                    shipped.clips.insert(state["name"].get<std::string>());
        } else {
            CollectObjectNames(document, shipped.things);
        }
    }
    return shipped;
}

// The names of the README's list that name what the tree has: a class every registered class of
// that name (or last part) of which is reached, a shipped clip, or a shipped object or asset. The
// list says what the system lacks, so each of them is an entry the tree has outgrown.
std::vector<std::string> StaleIn(const std::vector<std::string>& quoted, const std::set<std::string>& registered,
                                 const std::vector<std::string>& unreached, const ShippedNames& shipped) {
    std::vector<std::string> stale;
    for (const std::string& name : quoted) {
        bool named = false, dormant = false;
        for (const std::string& type : registered)
            if (type == name || ShortName(type) == name) {
                named = true;
                dormant |= std::find(unreached.begin(), unreached.end(), type) != unreached.end();
            }
        std::string why;
        if (named && !dormant)
            why = "a class the tree reaches";
        else if (shipped.clips.count(name))
            why = "a clip the bundles carry";
        else if (!named && shipped.things.count(name))
            why = "an object or asset the bundles carry";
        if (!why.empty() && std::find(stale.begin(), stale.end(), name + ": " + why) == stale.end())
            stale.push_back(name + ": " + why);
    }
    return stale;
}

std::vector<std::string> UnnamedIn(const std::vector<std::string>& unreached, const std::set<std::string>& named) {
    std::vector<std::string> unnamed;
    for (const std::string& name : unreached)
        if (!named.count(name) && !named.count(ShortName(name))) unnamed.push_back(name);
    return unnamed;
}

std::string Lines(const std::vector<std::string>& lines) {
    std::ostringstream out;
    for (const std::string& line : lines) out << "\n  " << line;
    return out.str();
}

const char* const kSection = "## What the system does not do";

TEST(UnreachedTypes, EveryClassNothingReachesIsNamedInTheReadme) {
    const fs::path content = engine::BuildPaths::Content();
    const fs::path root = content.parent_path();
    const std::vector<std::string> unreached = Unreached(engine::RegisteredTypeNames(), root, content);
    // The walk read the program: hundreds of classes reached, and the library's dormant ones not.
    ASSERT_GT(engine::RegisteredTypeNames().size(), 1000u);
    ASSERT_FALSE(unreached.empty());
    EXPECT_TRUE(std::find(unreached.begin(), unreached.end(), "LongPressButton") != unreached.end())
        << "a class only a dormant one builds on is not reached";
    const std::vector<std::string> unnamed = UnnamedIn(unreached, NamedInSection(root / "README.md", kSection));
    EXPECT_TRUE(unnamed.empty()) << "classes no shipped object or live path reaches, missing from README.md's \""
                                 << kSection << "\":" << Lines(unnamed);
}

TEST(UnreachedTypes, TheReadmesListNamesNoClassClipOrObjectTheTreeHas) {
    const fs::path content = engine::BuildPaths::Content();
    const fs::path root = content.parent_path();
    std::set<std::string> registered;
    const std::vector<std::string> unreached = Unreached(engine::RegisteredTypeNames(), root, content, &registered);
    const std::vector<std::string> quoted = QuotedInSection(root / "README.md", kSection);
    ASSERT_GT(quoted.size(), 100u) << "the list was read";
    const std::vector<std::string> stale = StaleIn(quoted, registered, unreached, NamesShipped(content / "bundles"));
    EXPECT_TRUE(stale.empty()) << "README.md's \"" << kSection << "\" names what the tree has:" << Lines(stale);
    const std::vector<std::string> unnamed = UnnamedContentClaimsIn(root / "README.md", kSection);
    EXPECT_TRUE(unnamed.empty()) << "README.md's \"" << kSection
                                 << "\" says what the bundles lack without naming it in backquotes:" << Lines(unnamed);
}

TEST(UnreachedTypes, ReachFollowsContentAndLiveCodeButNotTestsOrDormantCode) {
    const fs::path root = engine::testing::FreshFolder("unreached-types");
    const auto write = [&root](const fs::path& file, const std::string& text) {
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text;
    };
    write("content/bundles/game/Game.scene.json",
          R"({"objects": [{"name": "Game", "components": [{"type": "Demo.Shown"}]}]})");
    write("content/settings/binding.xml", R"(<bind type="Demo.Bound"/>)");
    write("app/main.cpp", "#include \"app/Starter.h\"\nint main() { return Run(); }\n");
    write("app/Starter.h", "int Run();\n");
    write("app/Starter.cpp", "#include \"app/Starter.h\"\nint Run() { return Create(\"Named\") + sizeof(Used*); }\n");
    write("app/Shown.cpp", "ENGINE_TYPE(Demo::Shown, \"Demo.Shown\") { type.Base<ShownBase>(); }\n");
    write("app/ShownBase.cpp", "ENGINE_TYPE(ShownBase, \"ShownBase\") {}\n");
    write("app/Bound.cpp", "ENGINE_TYPE(Demo::Bound, \"Demo.Bound\") {}\n");
    write("app/Used.cpp", "ENGINE_TYPE(Used, \"Used\") {}\nENGINE_TYPE(Used::Part, \"Used.Part\") {}\n");
    write("app/Named.cpp", "ENGINE_TYPE(Named, \"Named\") {}\n");
    // Dormant: built on only by another dormant class, used only in a test, or only declared.
    write("app/Dormant.h", "class Dormant : public DormantBase {\n    Dormant(const Dormant& other);\n};\n");
    write("app/Dormant.cpp", "ENGINE_TYPE(Dormant, \"Dormant\") { type.Base<DormantBase>(); }\n");
    write("app/DormantBase.cpp", "ENGINE_TYPE(DormantBase, \"DormantBase\") {}\n");
    write("app/TestOnly.cpp", "ENGINE_TYPE(TestOnly, \"TestOnly\") {}\n");
    write("app/tests/TestOnlyTest.cpp", "auto* x = AddComponent<TestOnly>();\n");
    write("content/bundles/game/Sound_Win.clip.json", R"({"name": "Sound_Win", "length": 1})");
    write("README.md",
          "# x\n\n## What the system does not do\n\n- `Dormant` and `Shown` sit here.\n- `Sound_Win` and "
          "`Sound_Lose` ship no clip, nor `Game` a scene or `Hall` one.\n- Hall's bundle names its sounds\n  but "
          "carries no clips. Its\n  music clip (`Hall_Music`) is\n  silent. Sound is not played.\n\n## "
          "After\n\n`TestOnly`. The bundles carry\nnothing.\n");

    const std::vector<std::string> types = {"Demo.Shown", "ShownBase", "Demo.Bound",  "Used",     "Used.Part",
                                            "Named",      "Dormant",   "DormantBase", "TestOnly", "Unregistered"};
    std::set<std::string> registered;
    const std::vector<std::string> unreached = Unreached(types, root, root / "content", &registered);
    EXPECT_EQ(unreached, (std::vector<std::string>{"Dormant", "DormantBase", "TestOnly"}));
    EXPECT_EQ(UnnamedIn(unreached, NamedInSection(root / "README.md", kSection)),
              (std::vector<std::string>{"DormantBase", "TestOnly"}));
    // The list names a reached class, a shipped clip and a shipped object: each is stale.
    EXPECT_EQ(StaleIn(QuotedInSection(root / "README.md", kSection), registered, unreached,
                      NamesShipped(root / "content" / "bundles")),
              (std::vector<std::string>{"Shown: a class the tree reaches", "Sound_Win: a clip the bundles carry",
                                        "Game: an object or asset the bundles carry"}));
    // A sentence of the list about the bundles' clips that names none of them escapes that check.
    EXPECT_EQ(UnnamedContentClaimsIn(root / "README.md", kSection),
              (std::vector<std::string>{"Hall's bundle names its sounds but carries no clips."}));
    fs::remove_all(root);
}

}  // namespace unreachedtypes
