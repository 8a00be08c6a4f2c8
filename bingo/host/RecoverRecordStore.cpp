#include "bingo/host/RecoverRecordStore.h"

#include "bingo/host/TormelisGameBase.h"
#include "engine/runtime/Decimal.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/ThreadAnnotations.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <unistd.h>
#include <vector>

using engine::Any;
using Json = nlohmann::ordered_json;

namespace {

constexpr std::string_view kSource = "RecoverRecordStore";
constexpr std::string_view kFormat = "casino-bingo-recovery";
constexpr int kVersion = 1;

[[noreturn]] void Malformed(const std::string& what) { throw std::invalid_argument(what); }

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
    Malformed("value " + j.dump() + " is no " + std::to_string(sizeof(T) * 8) + "-bit whole number of its kind");
}

template <class T>
T Scalar(const Json& j) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) Malformed("value " + j.dump() + " is no flag");
        return j.get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) Malformed("value " + j.dump() + " is no text");
        return j.get<std::string>();
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) Malformed("value " + j.dump() + " is no number");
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
    if (!j.is_array()) Malformed("value " + j.dump() + " is no list");
    return j;
}

// How one value type is written and read back.
struct Codec {
    std::string name;
    std::function<Json(const Any&)> write;
    std::function<Any(const Json&)> read;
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
        Add(typeid(T), {name, [](const Any& v) { return ScalarJson(v.As<T>()); }, [](const Json& j) { return Any(Scalar<T>(j)); }});
        Add(typeid(std::vector<T>), {name + "[]",
                                     [](const Any& v) {
                                         Json list = Json::array();
                                         for (const T& e : v.As<std::vector<T>>()) list.push_back(ScalarJson(static_cast<T>(e)));
                                         return list;
                                     },
                                     [](const Json& j) {
                                         std::vector<T> values;
                                         for (const Json& e : ArrayOf(j)) values.push_back(Scalar<T>(e));
                                         return Any(std::move(values));
                                     }});
    }

    mutable engine::Mutex mutex_;
    std::map<std::type_index, Codec> byType_ GUARDED_BY(mutex_);
    std::map<std::string, std::type_index> byName_ GUARDED_BY(mutex_);
};

Json WriteValue(const Any& value) {
    std::optional<Codec> codec = value.HasValue() ? Codecs::Instance().For(value.Type()) : std::nullopt;
    if (!codec) Malformed(std::string("a value of type ") + (value.HasValue() ? value.Type().name() : "none") + " cannot be kept");
    return Json{{"type", codec->name}, {"value", codec->write(value)}};
}

Any ReadValue(const Json& entry) {
    if (!entry.is_object() || !entry.contains("type") || !entry.contains("value") || !entry["type"].is_string())
        Malformed("an entry without its type and value");
    std::optional<Codec> codec = Codecs::Instance().Named(entry["type"].get<std::string>());
    if (!codec) Malformed("unknown value type " + entry["type"].dump());
    return codec->read(entry["value"]);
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
    Add(typeid(float), {"float", [](const Any& v) { return ScalarJson(v.As<float>()); },
                        [](const Json& j) { return Any(Scalar<float>(j)); }});
    Add(typeid(double), {"double", [](const Any& v) { return ScalarJson(v.As<double>()); },
                         [](const Json& j) { return Any(Scalar<double>(j)); }});
    // The decimal's own text keeps every digit of its scale.
    Add(typeid(engine::Decimal), {"decimal", [](const Any& v) { return Json(v.As<engine::Decimal>().ToString()); },
                                  [](const Json& j) {
                                      engine::Decimal d;
                                      if (!j.is_string() || !engine::Decimal::TryParse(j.get<std::string>(), d))
                                          Malformed("value " + j.dump() + " is no decimal");
                                      return Any(d);
                                  }});
    Add(typeid(engine::ObjectArray), {"object[]",
                                      [](const Any& v) {
                                          Json list = Json::array();
                                          for (const Any& e : v.As<engine::ObjectArray>()) list.push_back(WriteValue(e));
                                          return list;
                                      },
                                      [](const Json& j) {
                                          engine::ObjectArray values;
                                          for (const Json& e : ArrayOf(j)) values.push_back(ReadValue(e));
                                          return Any(std::move(values));
                                      }});
    Add(typeid(std::vector<Tormelis::TBonusGame>),
        {"TBonusGame[]",
         [](const Any& v) {
             Json list = Json::array();
             for (const Tormelis::TBonusGame& g : v.As<std::vector<Tormelis::TBonusGame>>())
                 list.push_back(Json{{"ary_iBonusGameBall", g.ary_iBonusGameBall},
                                     {"ary_iBonusGameWon", g.ary_iBonusGameWon},
                                     {"CardSeqNo", g.CardSeqNo},
                                     {"m_RoundCount", g.m_RoundCount}});
             return list;
         },
         [](const Json& j) {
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
}

}  // namespace

RecoverRecordStore::RecoverRecordStore(std::filesystem::path file) : file_(std::move(file)) {}

void RecoverRecordStore::RegisterEnumType(std::type_index type, std::string name, int64_t (*toNumber)(const Any&),
                                          Any (*fromNumber)(int64_t)) {
    Codecs::Instance().Add(type, {std::move(name), [toNumber](const Any& v) { return Json(toNumber(v)); },
                                  [fromNumber](const Json& j) { return fromNumber(Scalar<int64_t>(j)); }});
}

namespace {
Json EntriesJson(const MessageDictionary& dictionary) {
    Json entries = Json::array();
    for (const auto& [key, value] : dictionary) {
        Json entry = WriteValue(value);
        entries.push_back(Json{{"key", key}, {"type", entry["type"]}, {"value", entry["value"]}});
    }
    return entries;
}
MessageDictionary EntriesOf(const Json& list) {
    MessageDictionary entries;
    for (const Json& entry : ArrayOf(list)) {
        if (!entry.is_object() || !entry.contains("key")) Malformed("an entry without its key");
        const auto key = Scalar<uint8_t>(entry["key"]);
        if (entries.ContainsKey(key)) Malformed("key " + std::to_string(key) + " twice");
        entries.Set(key, ReadValue(entry));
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
    return root.dump(1) + "\n";
}

RecoverRecordStore::Record RecoverRecordStore::Parse(std::string_view text) {
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::exception& e) {
        Malformed(std::string("no JSON: ") + e.what());
    }
    if (!root.is_object() || root.value("format", Json()) != Json(kFormat))
        Malformed("of another format");
    if (root.value("version", Json()) != Json(kVersion)) Malformed("of another version: " + root.value("version", Json()).dump());
    if (!root.contains("game") || !root.contains("entries")) Malformed("without its game or entries");
    Record record;
    record.game = static_cast<BingoProtocol::GameType>(Scalar<int32_t>(root["game"]));
    record.entries = EntriesOf(root["entries"]);
    if (root.contains("bonus")) record.bonus = EntriesOf(root["bonus"]);
    return record;
}

bool RecoverRecordStore::Save(const Record& record) {
    std::string text;
    try {
        text = Serialise(record);
    } catch (const std::exception& e) {
        engine::Log::Error(kSource, "the round's record cannot be written: " + std::string(e.what()));
        return false;
    }
    if (written_ == text) return true;
    std::filesystem::path temporary = file_;
    temporary += ".tmp";
    const auto fail = [&](const std::string& what) {
        engine::Log::Error(kSource, "the round's record was not written to " + file_.string() + ": " + what);
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return false;
    };
    std::FILE* out = std::fopen(temporary.c_str(), "wb");
    if (!out) return fail(std::strerror(errno));
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size() && std::fflush(out) == 0 &&
                         ::fsync(::fileno(out)) == 0;
    const int error = errno;
    if (std::fclose(out) != 0 || !written) return fail(std::strerror(written ? errno : error));
    std::error_code renamed;
    std::filesystem::rename(temporary, file_, renamed);
    if (renamed) return fail(renamed.message());
    written_ = std::move(text);
    return true;
}

bool RecoverRecordStore::Clear() {
    std::error_code error;
    std::filesystem::remove(file_, error);
    if (error) {
        engine::Log::Error(kSource, "the round's record " + file_.string() + " was not removed: " + error.message());
        return false;
    }
    written_.reset();
    return true;
}

std::optional<RecoverRecordStore::Record> RecoverRecordStore::Load() {
    std::error_code error;
    if (!std::filesystem::exists(file_, error)) return std::nullopt;
    std::ifstream in(file_, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in && !in.eof()) {
        engine::Log::Error(kSource, "the round's record " + file_.string() + " cannot be read; the round starts afresh");
        return std::nullopt;
    }
    try {
        Record record = Parse(text.str());
        written_ = text.str();
        return record;
    } catch (const std::exception& e) {
        engine::Log::Error(kSource, "the round's record " + file_.string() + " is ignored and the round starts afresh: " +
                                        std::string(e.what()));
        return std::nullopt;
    }
}
