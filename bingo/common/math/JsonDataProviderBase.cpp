/*
 * Loads a replay's recorded plays and the position reached in them from two JSON files, and writes
 * the position back when it changes. Load parses the data file first, lets the title read its own
 * records from the same JSON, builds the lookups by id, and then reads the index file. Each file's
 * result is optional: a file without a record leaves it empty, while a malformed one is logged and
 * ends the load with an exception.
 */
#include "bingo/common/math/JsonDataProviderBase.h"

#include "bingo/common/math/EmulatorJson.h"
#include "engine/runtime/Log.h"

#include <fstream>
#include <sstream>

namespace BingoMath::EmulatorProvider {

namespace {
using nlohmann::json;
constexpr std::string_view kSource = "EmulatorMathObject";

// A file that cannot be opened yields an empty string, which Parse then treats like a file with no
// record.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

ReplayData ParseData(const json& j) {
    ReplayData d;
    Take(j, "IsLoop", d.IsLoop);
    for (const json& e : List(j, "EmulatorDatas")) {
        JsonEmulatorData play;
        Take(e, "CardNumberSetID", play.CardNumberSetID);
        Take(e, "NormalBallSetID", play.NormalBallSetID);
        Take(e, "ExtraBallSetID", play.ExtraBallSetID);
        Take(e, "WildBallSetID", play.WildBallSetID);
        Take(e, "FreeBallSetID", play.FreeBallSetID);
        // JSON keys are strings, so the card id is converted: "3": 7 becomes the pair (3, 7). A
        // key that does not start with a number makes std::stoi throw, which fails the whole file
        // through Parse.
        if (auto b = e.find("BonusDataSetIDs"); b != e.end() && !b->is_null())
            for (const auto& [card, set] : b->items())
                play.BonusDataSetIDs.emplace_back(std::stoi(card), set.get<int32_t>());
        d.EmulatorDatas.push_back(std::move(play));
    }
    d.CardNumberSet = Sets(j, "CardNumberSet", &JsonCardNumberSet::CardNumberID, "CardNumberID",
                           Member("CardNumbers", &JsonCardNumberSet::CardNumbers));
    d.NormalBallSet = Sets(j, "NormalBallSet", &JsonNormalBallSet::NormalBallSetID, "NormalBallSetID",
                           Member("NormalBalls", &JsonNormalBallSet::NormalBalls));
    d.ExtraBallSet = Sets(j, "ExtraBallSet", &JsonExtraBallSet::ExtraBallSetID, "ExtraBallSetID",
                          Member("ExtraBalls", &JsonExtraBallSet::ExtraBalls));
    d.WildBallSet = Sets(j, "WildBallSet", &JsonWildBallSet::WildBallSetID, "WildBallSetID",
                         Member("WildBalls", &JsonWildBallSet::WildBalls));
    d.FreeBallSet = Sets(j, "FreeBallSet", &JsonFreeBallSet::FreeBallSetID, "FreeBallSetID",
                         Member("FreeBalls", &JsonFreeBallSet::FreeBalls));
    return d;
}

bool NoText(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

// Parses one file; a file that is not of this format is reported with `what` and thrown on. A file
// of no text, or of the literal null, holds no record.
template <class F>
auto Parse(const std::filesystem::path& path, const char* what, F&& convert) {
    using Result = decltype(convert(json::object()));
    try {
        const std::string text = ReadText(path);
        // Tested before parsing because json::parse throws on empty input.
        if (NoText(text)) return std::optional<Result>{};
        const json j = json::parse(text);
        if (j.is_null()) return std::optional<Result>{};
        if (!j.is_object())
            throw std::runtime_error("the file holds a value of type " + std::string(j.type_name()) +
                                     ", not an object");
        return std::optional<Result>{convert(j)};
    } catch (const std::exception& e) {
        // What convert throws lands here too, so a bad value inside a record is reported just like
        // broken syntax.
        engine::Log::Error(kSource, std::string(what) + e.what());
        throw std::runtime_error(std::string(what) + e.what());
    }
}
}  // namespace

void JsonDataProviderBase::Load() {
    if (!paths_.IsAllPathCorrect()) return;
    data_ = Parse(paths_.DataSourcePath, "JsonDataProvider parse data expection. Msg:", [this](const json& j) {
        ReplayData d = ParseData(j);
        // Called inside the conversion so that an exception from the title's records gets the same
        // report as one from the common ones.
        ReadTitleRecords(j);
        return d;
    });
    // Has to wait until data_ is assigned, since the lookups are filled from its sets and not from
    // the local copy.
    if (data_) ConvertReadedDataToEmulatorData();
    index_ = Parse(paths_.DataIndexPath, "JsonDataProvider parse data index expection. Msg:", [](const json& j) {
        DataIndex index;
        Take(j, "Index", index.Index);
        return index;
    });
}

// Dereferences data_ unchecked, so it may run only once the data file has given a record.
void JsonDataProviderBase::ConvertReadedDataToEmulatorData() {
    Index(data_->CardNumberSet, &JsonCardNumberSet::CardNumberID, cards_);
    Index(data_->NormalBallSet, &JsonNormalBallSet::NormalBallSetID, normal_);
    Index(data_->ExtraBallSet, &JsonExtraBallSet::ExtraBallSetID, extra_);
    Index(data_->WildBallSet, &JsonWildBallSet::WildBallSetID, wild_);
    Index(data_->FreeBallSet, &JsonFreeBallSet::FreeBallSetID, free_);
    IndexTitleRecords();
}

void JsonDataProviderBase::SetCurrentDataIndex(int32_t value) {
    // Without a loaded index record nothing is stored or written, so this call does not create an
    // index file.
    if (value < 0 || !index_) return;
    // Memory changes before the file does: if WriteIndex throws, index_ already holds the new
    // value.
    index_->Index = value;
    WriteIndex();
}

// Written beside and moved into place, so a crash leaves the old index or the new one. A write
// that fails is raised: a replay that went on would start again at an old play.
void JsonDataProviderBase::WriteIndex() const {
    // Same directory as the target, so the rename stays within one file system and can replace the
    // old file in a single step.
    const std::filesystem::path temp = paths_.DataIndexPath.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << json{{"Index", index_->Index}}.dump(2);
        // Closing flushes the buffer, so the check below also catches errors that show up only
        // then, such as a full disk.
        out.close();
        if (!out) throw std::runtime_error("replay index not written: " + temp.string());
    }
    std::error_code ec;
    std::filesystem::rename(temp, paths_.DataIndexPath, ec);
    if (ec) {
        // Reuses ec only to keep remove from throwing; whether the temporary file could be deleted
        // does not change the error raised.
        std::filesystem::remove(temp, ec);
        throw std::runtime_error("replay index not written to " + paths_.DataIndexPath.string());
    }
}

}  // namespace BingoMath::EmulatorProvider
