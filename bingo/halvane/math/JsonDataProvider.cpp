#include "bingo/halvane/math/JsonDataProvider.h"

#include "engine/runtime/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace MathDLL_QLV005::EmulatorProvider {

namespace {
using nlohmann::json;
constexpr std::string_view kSource = "EmulatorMathObject";

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A member the file does not give keeps its default, as the object mapper leaves it.
template <class T>
void Take(const json& object, const char* key, T& into) {
    auto it = object.find(key);
    if (it != object.end() && !it->is_null()) into = it->get<T>();
}

template <class Set, class Id, class Read>
std::vector<Set> Sets(const json& object, const char* key, Id Set::*id, const char* idKey, Read read) {
    std::vector<Set> sets;
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return sets;
    for (const json& entry : *it) {
        Set set;
        Take(entry, idKey, set.*id);
        read(entry, set);
        sets.push_back(std::move(set));
    }
    return sets;
}

template <class Set, class Array>
auto Member(const char* key, Array Set::*array) {
    return [key, array](const json& entry, Set& set) { Take(entry, key, set.*array); };
}

// "BonusDatas" is read as an array of level objects, level 0 first.
void ReadBonusLevels(const json& entry, JsonBonusDataSet& set) {
    auto it = entry.find("BonusDatas");
    if (it == entry.end() || it->is_null()) return;
    for (const json& level : *it) {
        JsonBonusLevelSet l;
        Take(level, "DrawLotSettingID", l.DrawLotSettingID);
        Take(level, "Socres", l.Socres);
        Take(level, "IsLevelUp", l.IsLevelUp);
        set.BonusDatas.push_back(std::move(l));
    }
}

Data ParseData(const json& j) {
    Data d;
    Take(j, "IsLoop", d.IsLoop);
    Take(j, "GroupRatio", d.GroupRatio);
    if (auto it = j.find("EmulatorDatas"); it != j.end() && !it->is_null()) {
        for (const json& e : *it) {
            JsonEmulatorData play;
            Take(e, "CardNumberSetID", play.CardNumberSetID);
            Take(e, "NormalBallSetID", play.NormalBallSetID);
            Take(e, "ExtraBallSetID", play.ExtraBallSetID);
            Take(e, "WildBallSetID", play.WildBallSetID);
            Take(e, "FreeBallSetID", play.FreeBallSetID);
            if (auto b = e.find("BonusDataSetIDs"); b != e.end() && !b->is_null())
                for (const auto& [card, set] : b->items())
                    play.BonusDataSetIDs.emplace_back(std::stoi(card), set.get<int32_t>());
            d.EmulatorDatas.push_back(std::move(play));
        }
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
    d.BonusDataSet = Sets(j, "BonusDataSet", &JsonBonusDataSet::BonusDataSetID, "BonusDataSetID", ReadBonusLevels);
    return d;
}

// Parses one file; a file that is not of this format is reported with `what` and thrown on.
template <class F>
auto Parse(const std::filesystem::path& path, const char* what, F&& convert) {
    try {
        const json j = json::parse(ReadText(path));
        using Result = decltype(convert(j));
        if (!j.is_object()) return std::optional<Result>{};
        return std::optional<Result>{convert(j)};
    } catch (const std::exception& e) {
        engine::Log::Error(kSource, std::string(what) + e.what());
        throw std::runtime_error(std::string(what) + e.what());
    }
}

template <class Set, class Id>
void Index(const std::vector<Set>& sets, Id Set::*id, std::map<int32_t, const Set*>& table) {
    for (const Set& set : sets)
        if (!table.emplace(set.*id, &set).second)
            throw std::invalid_argument("replay data defines set id " + std::to_string(set.*id) + " twice");
}
}  // namespace

JsonDataProvider::JsonDataProvider(EmulatorDataSourcePath paths) : paths_(std::move(paths)) {
    if (!paths_.IsAllPathCorrect()) return;
    data_ = Parse(paths_.DataSourcePath, "JsonDataProvider parse data expection. Msg:", ParseData);
    if (data_) ConvertReadedDataToEmulatorData();
    index_ = Parse(paths_.DataIndexPath, "JsonDataProvider parse data index expection. Msg:", [](const json& j) {
        DataIndex index;
        Take(j, "Index", index.Index);
        return index;
    });
}

void JsonDataProvider::ConvertReadedDataToEmulatorData() {
    Index(data_->CardNumberSet, &JsonCardNumberSet::CardNumberID, cards_);
    Index(data_->NormalBallSet, &JsonNormalBallSet::NormalBallSetID, normal_);
    Index(data_->ExtraBallSet, &JsonExtraBallSet::ExtraBallSetID, extra_);
    Index(data_->WildBallSet, &JsonWildBallSet::WildBallSetID, wild_);
    Index(data_->FreeBallSet, &JsonFreeBallSet::FreeBallSetID, free_);
    Index(data_->BonusDataSet, &JsonBonusDataSet::BonusDataSetID, bonus_);
}

void JsonDataProvider::SetCurrentDataIndex(int32_t value) {
    if (value < 0 || !index_) return;
    index_->Index = value;
    WriteIndex();
}

// Written beside and moved into place, so a crash leaves the old index or the new one.
void JsonDataProvider::WriteIndex() const {
    const std::filesystem::path temp = paths_.DataIndexPath.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << json{{"Index", index_->Index}}.dump(2);
        if (!out) {
            engine::Log::Error(kSource, "replay index not written: " + temp.string());
            return;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, paths_.DataIndexPath, ec);
    if (ec) engine::Log::Error(kSource, "replay index not written: " + ec.message());
}

}  // namespace MathDLL_QLV005::EmulatorProvider
