#include "bingo/host/RecoverRecordStore.h"

#include "bingo/host/TormelisGameBase.h"
#include "engine/runtime/Decimal.h"
#include "engine/runtime/FileReplace.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/ThreadAnnotations.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <stdexcept>
#include <system_error>
#include <vector>

using engine::Any;
using Json = nlohmann::ordered_json;

namespace {

constexpr std::string_view kStoreLog = "RecoverRecordStore";
constexpr std::string_view kFormat = "casino-bingo-recovery";
constexpr int kVersion = 1;

// A record's lists and objects go six deep (the root, its entry list, an entry, a value's list,
// a bonus game, its ball list) and two more for each object list an entry's value is in; the
// parser refuses a text nested deeper before it builds a level more, whatever member holds it.
constexpr int kMaxJsonDepth = 6 + 2 * RecoverRecordStore::kMaxObjectListNesting;

// The members a record's objects are read by (the root's, an entry's, a bonus game's). The parser
// keeps only these: any other member, however large, is passed over.
constexpr std::array<std::string_view, 18> kRecordMembers{"format",
                                                          "version",
                                                          "game",
                                                          "entries",
                                                          "bonus",
                                                          "leftWin",
                                                          "leftWinSeq",
                                                          "roundSeq",
                                                          "key",
                                                          "type",
                                                          "value",
                                                          "ary_iBonusGameBall",
                                                          "ary_iBonusGameWon",
                                                          "CardSeqNo",
                                                          "m_RoundCount",
                                                          "ary_EachLevelTotalWon",
                                                          "ary_RandomEachRoundNotOpenBall",
                                                          "strEachLevelResult"};

[[noreturn]] void Malformed(const std::string& what) { throw std::invalid_argument(what); }

// A value as a message shows it: its start only, as a bad file's value may be most of the file.
std::string ShownValue(const Json& j) {
    constexpr size_t kShown = 80;
    // ASCII only, so that the cut splits no character.
    std::string text = j.dump(-1, ' ', true);
    if (text.size() > kShown) text = text.substr(0, kShown - 3) + "...";
    return text;
}

template <class T>
T WholeNumber(const Json& j) {
    if (j.is_number_unsigned()) {
        const uint64_t u = j.get<uint64_t>();
        if (u <= static_cast<uint64_t>(std::numeric_limits<T>::max())) return static_cast<T>(u);
    } else if (j.is_number_integer()) {
        const int64_t s = j.get<int64_t>();
        if constexpr (std::is_signed_v<T>) {
            if (s >= std::numeric_limits<T>::min() && s <= std::numeric_limits<T>::max()) return static_cast<T>(s);
        }
    }
    Malformed("value " + ShownValue(j) + " is no " + std::to_string(sizeof(T) * 8) + "-bit whole number of its kind");
}

template <class T>
T Scalar(const Json& j) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) Malformed("value " + ShownValue(j) + " is no flag");
        return j.get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) Malformed("value " + ShownValue(j) + " is no text");
        return j.get<std::string>();
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) Malformed("value " + ShownValue(j) + " is no number");
        return static_cast<T>(j.get<double>());
    } else {
        return WholeNumber<T>(j);
    }
}

template <class T>
Json ScalarJson(const T& value) {
    if constexpr (std::is_floating_point_v<T>) {
        // JSON has no text for these, and a record never holds them.
        if (!std::isfinite(value)) Malformed("a number that is not finite cannot be kept");
        return Json(static_cast<double>(value));
    } else {
        return Json(value);
    }
}

const Json& ArrayOf(const Json& j) {
    if (!j.is_array()) Malformed("value " + ShownValue(j) + " is no list");
    return j;
}

// How one value type is written and read back; `nesting` is how many object lists the value is in.
struct Codec {
    std::string name;
    std::function<Json(const Any&, int nesting)> write;
    std::function<Any(const Json&, int nesting)> read;
};

class Codecs {
public:
    static Codecs& Instance() {
        static Codecs codecs;
        return codecs;
    }
    void Add(std::type_index type, Codec codec) {
        engine::MutexLock lock(mutex_);
        byName_.insert_or_assign(codec.name, type);
        byType_.insert_or_assign(type, std::move(codec));
    }
    // Copies, so that a codec runs without the lock (an object list reads its entries through it).
    std::optional<Codec> For(std::type_index type) const {
        engine::MutexLock lock(mutex_);
        auto it = byType_.find(type);
        if (it == byType_.end()) return std::nullopt;
        return it->second;
    }
    std::optional<Codec> Named(const std::string& name) const {
        engine::MutexLock lock(mutex_);
        auto it = byName_.find(name);
        if (it == byName_.end()) return std::nullopt;
        return byType_.at(it->second);
    }

private:
    Codecs();
    template <class T>
    void AddScalar(std::string name) {
        Add(typeid(T), {name, [](const Any& v, int) { return ScalarJson(v.As<T>()); },
                        [](const Json& j, int) { return Any(Scalar<T>(j)); }});
        Add(typeid(std::vector<T>), {name + "[]",
                                     [](const Any& v, int) {
                                         Json list = Json::array();
                                         for (const T& e : v.As<std::vector<T>>())
                                             list.push_back(ScalarJson(static_cast<T>(e)));
                                         return list;
                                     },
                                     [](const Json& j, int) {
                                         std::vector<T> values;
                                         for (const Json& e : ArrayOf(j)) values.push_back(Scalar<T>(e));
                                         return Any(std::move(values));
                                     }});
    }

    mutable engine::Mutex mutex_;
    std::map<std::type_index, Codec> byType_ GUARDED_BY(mutex_);
    std::map<std::string, std::type_index> byName_ GUARDED_BY(mutex_);
};

// An object list's entries are one level deeper than the list; each level is a frame of the
// writer or the reader, so neither goes deeper than a record may.
int ObjectListEntryNesting(int nesting) {
    if (nesting >= RecoverRecordStore::kMaxObjectListNesting)
        Malformed("object lists nested deeper than " + std::to_string(RecoverRecordStore::kMaxObjectListNesting) +
                  " levels");
    return nesting + 1;
}

Json WriteValue(const Any& value, int nesting) {
    std::optional<Codec> codec = value.HasValue() ? Codecs::Instance().For(value.Type()) : std::nullopt;
    if (!codec)
        Malformed(std::string("a value of type ") + (value.HasValue() ? value.Type().name() : "none") +
                  " cannot be kept");
    return Json{{"type", codec->name}, {"value", codec->write(value, nesting)}};
}

Any ReadValue(const Json& entry, int nesting) {
    if (!entry.is_object() || !entry.contains("type") || !entry.contains("value") || !entry["type"].is_string())
        Malformed("an entry without its type and value");
    std::optional<Codec> codec = Codecs::Instance().Named(entry["type"].get<std::string>());
    if (!codec) Malformed("unknown value type " + ShownValue(entry["type"]));
    return codec->read(entry["value"], nesting);
}

std::vector<int32_t> IntList(const Json& j) {
    std::vector<int32_t> values;
    for (const Json& e : ArrayOf(j)) values.push_back(Scalar<int32_t>(e));
    return values;
}

Codecs::Codecs() {
    AddScalar<int32_t>("int32");
    AddScalar<uint8_t>("uint8");
    AddScalar<uint32_t>("uint32");
    AddScalar<int64_t>("int64");
    AddScalar<uint64_t>("uint64");
    AddScalar<bool>("bool");
    AddScalar<std::string>("string");
    Add(typeid(float), {"float", [](const Any& v, int) { return ScalarJson(v.As<float>()); },
                        [](const Json& j, int) { return Any(Scalar<float>(j)); }});
    Add(typeid(double), {"double", [](const Any& v, int) { return ScalarJson(v.As<double>()); },
                         [](const Json& j, int) { return Any(Scalar<double>(j)); }});
    // The decimal's own text keeps every digit of its scale.
    Add(typeid(engine::Decimal), {"decimal", [](const Any& v, int) { return Json(v.As<engine::Decimal>().ToString()); },
                                  [](const Json& j, int) {
                                      engine::Decimal d;
                                      if (!j.is_string() || !engine::Decimal::TryParse(j.get<std::string>(), d))
                                          Malformed("value " + ShownValue(j) + " is no decimal");
                                      return Any(d);
                                  }});
    Add(typeid(engine::ObjectArray), {"object[]",
                                      [](const Any& v, int nesting) {
                                          const int inner = ObjectListEntryNesting(nesting);
                                          Json list = Json::array();
                                          for (const Any& e : v.As<engine::ObjectArray>())
                                              list.push_back(WriteValue(e, inner));
                                          return list;
                                      },
                                      [](const Json& j, int nesting) {
                                          const int inner = ObjectListEntryNesting(nesting);
                                          engine::ObjectArray values;
                                          for (const Json& e : ArrayOf(j)) values.push_back(ReadValue(e, inner));
                                          return Any(std::move(values));
                                      }});
    Add(typeid(std::vector<Tormelis::TBonusGame>),
        // Its members are among kRecordMembers, the only ones the parser keeps.
        {"TBonusGame[]",
         [](const Any& v, int) {
             Json list = Json::array();
             for (const Tormelis::TBonusGame& g : v.As<std::vector<Tormelis::TBonusGame>>())
                 list.push_back(Json{{"ary_iBonusGameBall", g.ary_iBonusGameBall},
                                     {"ary_iBonusGameWon", g.ary_iBonusGameWon},
                                     {"CardSeqNo", g.CardSeqNo},
                                     {"m_RoundCount", g.m_RoundCount}});
             return list;
         },
         [](const Json& j, int) {
             std::vector<Tormelis::TBonusGame> games;
             for (const Json& e : ArrayOf(j)) {
                 if (!e.is_object()) Malformed("a bonus game that is no object");
                 for (const char* field : {"ary_iBonusGameBall", "ary_iBonusGameWon", "CardSeqNo", "m_RoundCount"})
                     if (!e.contains(field)) Malformed(std::string("a bonus game without ") + field);
                 Tormelis::TBonusGame g;
                 g.ary_iBonusGameBall = IntList(e["ary_iBonusGameBall"]);
                 g.ary_iBonusGameWon = IntList(e["ary_iBonusGameWon"]);
                 g.CardSeqNo = Scalar<int32_t>(e["CardSeqNo"]);
                 g.m_RoundCount = Scalar<int32_t>(e["m_RoundCount"]);
                 games.push_back(std::move(g));
             }
             return Any(std::move(games));
         }});
    Add(typeid(std::vector<Tormelis::THalvaneBonusGame>),
        // Its members are among kRecordMembers, the only ones the parser keeps.
        {"THalvaneBonusGame[]",
         [](const Any& v, int) {
             Json list = Json::array();
             for (const Tormelis::THalvaneBonusGame& g : v.As<std::vector<Tormelis::THalvaneBonusGame>>())
                 list.push_back(Json{{"CardSeqNo", g.CardSeqNo},
                                     {"ary_EachLevelTotalWon", g.ary_EachLevelTotalWon},
                                     {"ary_RandomEachRoundNotOpenBall", g.ary_RandomEachRoundNotOpenBall},
                                     {"strEachLevelResult", g.strEachLevelResult}});
             return list;
         },
         [](const Json& j, int) {
             std::vector<Tormelis::THalvaneBonusGame> games;
             for (const Json& e : ArrayOf(j)) {
                 if (!e.is_object()) Malformed("a battle bonus that is no object");
                 for (const char* field :
                      {"CardSeqNo", "ary_EachLevelTotalWon", "ary_RandomEachRoundNotOpenBall", "strEachLevelResult"})
                     if (!e.contains(field)) Malformed(std::string("a battle bonus without ") + field);
                 Tormelis::THalvaneBonusGame g;
                 g.CardSeqNo = Scalar<int32_t>(e["CardSeqNo"]);
                 g.ary_EachLevelTotalWon = IntList(e["ary_EachLevelTotalWon"]);
                 for (const Json& text : ArrayOf(e["ary_RandomEachRoundNotOpenBall"]))
                     g.ary_RandomEachRoundNotOpenBall.push_back(Scalar<std::string>(text));
                 g.strEachLevelResult = Scalar<std::string>(e["strEachLevelResult"]);
                 games.push_back(std::move(g));
             }
             return Any(std::move(games));
         }});
}

}  // namespace

RecoverRecordStore::RecoverRecordStore(std::filesystem::path file) : file_(std::move(file)) {}

void RecoverRecordStore::RegisterEnumType(std::type_index type, std::string name, int64_t (*toNumber)(const Any&),
                                          Any (*fromNumber)(int64_t)) {
    Codecs::Instance().Add(type, {std::move(name), [toNumber](const Any& v, int) { return Json(toNumber(v)); },
                                  [fromNumber](const Json& j, int) { return fromNumber(Scalar<int64_t>(j)); }});
}

namespace {
Json EntriesJson(const MessageDictionary& dictionary) {
    Json entries = Json::array();
    for (const auto& [key, value] : dictionary) {
        Json entry = WriteValue(value, 0);
        entries.push_back(Json{{"key", key}, {"type", entry["type"]}, {"value", entry["value"]}});
    }
    return entries;
}

// Builds a record's JSON from its text as nlohmann's own parser does, within two bounds of its
// own. It nests no deeper than kMaxJsonDepth (the reader and the values it builds recurse once per
// level: a file of object lists 20,000 deep overflowed the stack at every start). And it keeps only the members in
// kRecordMembers, passing over every other member's value unbuilt: an ordered object finds a
// member by walking those before it, so one object of n members took n²/2 steps to build, while
// here no object holds more than that dozen, and a parse takes time linear in the text.
class BoundedRecordSax final : public nlohmann::json_sax<Json> {
public:
    Json root;
    // Why the parse stopped; empty while it goes on.
    std::string error;

    bool null() override { return Value(Json(nullptr)); }
    bool boolean(bool value) override { return Value(Json(value)); }
    bool number_integer(number_integer_t value) override { return Value(Json(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Value(Json(value)); }
    bool number_float(number_float_t value, const string_t&) override { return Value(Json(value)); }
    bool string(string_t& value) override { return Value(Json(std::move(value))); }
    bool binary(binary_t& value) override { return Value(Json(std::move(value))); }
    bool start_object(std::size_t) override { return Open(Json::value_t::object); }
    bool start_array(std::size_t) override { return Open(Json::value_t::array); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(string_t& name) override {
        if (passing_ > 0) return true;
        if (std::find(kRecordMembers.begin(), kRecordMembers.end(), name) == kRecordMembers.end())
            passNext_ = true;
        else
            key_ = std::move(name);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const Json::exception& e) override {
        error = std::string("no JSON: ") + e.what();
        return false;
    }

private:
    // Where a value kept goes: the root, the end of the open list, or the open object's member
    // `key_`, which replaces an earlier one of that name as nlohmann's parser does.
    Json* Place(Json&& value) {
        if (open_.empty()) {
            root = std::move(value);
            return &root;
        }
        Json& parent = *open_.back();
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return &parent.back();
        }
        Json& member = parent[key_];
        member = std::move(value);
        return &member;
    }
    bool Value(Json&& value) {
        if (passing_ > 0) return true;
        if (passNext_) {
            passNext_ = false;
            return true;
        }
        Place(std::move(value));
        return true;
    }
    bool Open(Json::value_t kind) {
        if (++depth_ > kMaxJsonDepth) {
            error = "lists and objects nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
            return false;
        }
        if (passing_ > 0) {
            ++passing_;
        } else if (passNext_) {
            passNext_ = false;
            passing_ = 1;
        } else {
            open_.push_back(Place(Json(kind)));
        }
        return true;
    }
    bool Close() {
        --depth_;
        if (passing_ > 0)
            --passing_;
        else
            open_.pop_back();
        return true;
    }

    // The lists and objects kept that are open, innermost last.
    std::vector<Json*> open_;
    // Every list and object open, those passed over too.
    int depth_ = 0;
    // The lists and objects open within a member passed over.
    int passing_ = 0;
    // The next value is a member's that is passed over.
    bool passNext_ = false;
    // The name of the member kept whose value comes next.
    std::string key_;
};

MessageDictionary EntriesOf(const Json& list) {
    MessageDictionary entries;
    for (const Json& entry : ArrayOf(list)) {
        if (!entry.is_object() || !entry.contains("key")) Malformed("an entry without its key");
        const auto key = Scalar<uint8_t>(entry["key"]);
        if (entries.ContainsKey(key)) Malformed("key " + std::to_string(key) + " twice");
        entries.Set(key, ReadValue(entry, 0));
    }
    return entries;
}
}  // namespace

std::string RecoverRecordStore::Serialise(const Record& record) {
    Json root{{"format", kFormat},
              {"version", kVersion},
              {"game", static_cast<int32_t>(record.game)},
              {"entries", EntriesJson(record.entries)}};
    // A record written before its round's bonus game made progress has no such list.
    if (!record.bonus.Empty()) root["bonus"] = EntriesJson(record.bonus);
    // Written only when there is one, so a record without stays as older builds wrote it.
    if (record.leftWin != 0) root["leftWin"] = record.leftWin;
    if (!record.leftWinSeq.empty()) root["leftWinSeq"] = record.leftWinSeq;
    if (!record.roundSeq.empty()) root["roundSeq"] = record.roundSeq;
    return root.dump(1) + "\n";
}

RecoverRecordStore::Record RecoverRecordStore::Parse(std::string_view text) {
    BoundedRecordSax sax;
    bool parsed = false;
    try {
        parsed = Json::sax_parse(text.begin(), text.end(), &sax);
    } catch (const Json::exception& e) {
        Malformed(std::string("no JSON: ") + e.what());
    }
    if (!parsed) Malformed(sax.error.empty() ? std::string("no JSON") : sax.error);
    const Json& root = sax.root;
    if (!root.is_object() || root.value("format", Json()) != Json(kFormat)) Malformed("of another format");
    if (root.value("version", Json()) != Json(kVersion))
        Malformed("of another version: " + ShownValue(root.value("version", Json())));
    if (!root.contains("game") || !root.contains("entries")) Malformed("without its game or entries");
    Record record;
    record.game = static_cast<BingoProtocol::GameType>(Scalar<int32_t>(root["game"]));
    record.entries = EntriesOf(root["entries"]);
    if (root.contains("bonus")) record.bonus = EntriesOf(root["bonus"]);
    if (root.contains("leftWin")) {
        record.leftWin = Scalar<int64_t>(root["leftWin"]);
        if (record.leftWin < 0) Malformed("a negative win left: " + std::to_string(record.leftWin));
    }
    if (root.contains("leftWinSeq")) record.leftWinSeq = Scalar<std::string>(root["leftWinSeq"]);
    if (root.contains("roundSeq")) record.roundSeq = Scalar<std::string>(root["roundSeq"]);
    return record;
}

bool RecoverRecordStore::Save(const Record& record) {
    std::string text;
    try {
        text = Serialise(record);
    } catch (const std::exception& e) {
        engine::Log::Error(kStoreLog, "the round's record cannot be written: " + std::string(e.what()));
        return false;
    }
    if (written_ == text) return true;
    if (std::string why = engine::ReplaceFileWhole(file_, text, 0666); !why.empty()) {
        engine::Log::Error(kStoreLog, "the round's record was not written to " + file_.string() + ": " + why);
        return false;
    }
    written_ = std::move(text);
    return true;
}

bool RecoverRecordStore::Clear() {
    std::error_code error;
    std::filesystem::remove(file_, error);
    if (error) {
        engine::Log::Error(kStoreLog, "the round's record " + file_.string() + " was not removed: " + error.message());
        return false;
    }
    written_.reset();
    return true;
}

std::optional<RecoverRecordStore::Record> RecoverRecordStore::Load() {
    std::error_code error;
    if (!std::filesystem::exists(file_, error)) return std::nullopt;
    const auto ignored = [&](const std::string& why) {
        engine::Log::Error(kStoreLog,
                           "the round's record " + file_.string() + " is ignored and the round starts afresh: " + why);
        return std::nullopt;
    };
    // Read in pieces, and no further than just past the bound: a file larger is no record, and
    // one may be as large as the disk, or have no end.
    std::ifstream in(file_, std::ios::binary);
    std::string text;
    std::vector<char> piece(64 * 1024);
    while (in && text.size() <= kMaxFileBytes) {
        in.read(piece.data(), piece.size());
        text.append(piece.data(), static_cast<size_t>(in.gcount()));
    }
    if (!in.is_open() || in.bad()) {
        engine::Log::Error(kStoreLog,
                           "the round's record " + file_.string() + " cannot be read; the round starts afresh");
        return std::nullopt;
    }
    if (text.size() > kMaxFileBytes) return ignored("larger than " + std::to_string(kMaxFileBytes) + " bytes");
    try {
        Record record = Parse(text);
        written_ = std::move(text);
        return record;
    } catch (const std::exception& e) {
        return ignored(e.what());
    }
}
