#pragma once

#include "bingo/base/BingoProtocol.h"
#include "bingo/net/DictionaryConvert.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

// The host's record of a round in play, kept in one file so that the round outlives the app.
// The file is JSON: its format name and version, the game, and each entry of the record with its
// key, its value's type and the value, so every value reads back with the type it was boxed as.
//
// Values: int32_t, uint8_t, uint32_t, int64_t, uint64_t, bool, float, double, std::string,
// engine::Decimal, a std::vector of one of the whole-number kinds, bool or std::string,
// engine::ObjectArray of such values, std::vector<Tormelis::TBonusGame> and of
// Tormelis::THalvaneBonusGame, and the enumerations a title registers with RegisterEnum. Not
// thread-safe: the host calls it under its lock.
class RecoverRecordStore {
public:
    struct Record {
        BingoProtocol::GameType game = BingoProtocol::GameType::ALL_GAME;
        MessageDictionary entries;
        // The progress of the round's bonus game (its record's entries as written); may be empty.
        MessageDictionary bonus;
        // The win the round was left with on going home: its own end pays it, or the lobby when
        // another game's round takes its place. 0 when none.
        int64_t leftWin = 0;
        // The round's serial, which the lobby's payment of that win carries, so that the win is
        // paid once however often the payment is sent; empty in a record written without one.
        std::string leftWinSeq = {};
        // The lobby's serial of the round, which its wins are paid under; empty in a record
        // written before the lobby named it.
        std::string roundSeq = {};
    };

    // A real record is some 7 KB (a round of Quenmoor with its cards and bonus games); a file
    // larger than this is no record, and is not read past it.
    static constexpr std::uintmax_t kMaxFileBytes = 1024 * 1024;
    // How deep object lists go within one another (a real record's go one deep): a record nested
    // deeper is neither written nor read.
    static constexpr int kMaxObjectListNesting = 16;

    explicit RecoverRecordStore(std::filesystem::path file);
    const std::filesystem::path& file() const { return file_; }

    // Replaces the file's record through a temporary file and a rename, so that a failed or
    // interrupted write leaves the previous record whole. The temporary file is made anew and
    // exclusively: whatever sat at its path (a link planted there too) goes, and what it named is
    // never written. False, and logged, when it cannot.
    bool Save(const Record& record);
    // Removes the record; a missing file is no failure. False, and logged, when it cannot.
    bool Clear();
    // The record kept; none when there is no file, or (logged) when the file is unreadable,
    // truncated, of another format, nested deeper than a record goes, or larger than
    // kMaxFileBytes (which is read no further than just past that size).
    std::optional<Record> Load();

    // The record as the file's text. Throws std::invalid_argument for a value it cannot write.
    static std::string Serialise(const Record& record);
    // Throws std::invalid_argument for a text that is no record of this format, one nested deeper
    // than a record goes among them. Takes time linear in the text, however many members its
    // objects hold.
    static Record Parse(std::string_view text);

    // Lets records hold a title's own enumeration, written as its number under `name`.
    template <class E>
    static void RegisterEnum(std::string name) {
        RegisterEnumType(
            typeid(E), std::move(name), [](const engine::Any& value) { return static_cast<int64_t>(value.As<E>()); },
            [](int64_t number) { return engine::Any(static_cast<E>(number)); });
    }

private:
    static void RegisterEnumType(std::type_index type, std::string name, int64_t (*toNumber)(const engine::Any&),
                                 engine::Any (*fromNumber)(int64_t));

    std::filesystem::path file_;
    // The text last written, so an unchanged record is not written again.
    std::optional<std::string> written_;
};
