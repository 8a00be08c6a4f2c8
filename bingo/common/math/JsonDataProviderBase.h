#pragma once

#include "bingo/common/math/EmulatorDataSourcePath.h"
#include "bingo/common/math/EmulatorRecords.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace BingoMath::EmulatorProvider {

// The replay's two files, read once; the play index is written back whenever it moves, so a
// replay resumes where it stopped. Throws std::runtime_error for a file that is not of this
// format and std::invalid_argument for a set id defined twice. A title reads its own records
// (its bonus sets, at least) from the same data file through the two hooks.
class JsonDataProviderBase {
public:
    JsonDataProviderBase(const JsonDataProviderBase&) = delete;
    JsonDataProviderBase& operator=(const JsonDataProviderBase&) = delete;
    virtual ~JsonDataProviderBase() = default;

    bool HasData() const { return data_.has_value() && index_.has_value(); }
    int32_t CurrentDataIndex() const { return index_ ? index_->Index : 0; }
    // A negative index, or no index file read, changes nothing.
    void SetCurrentDataIndex(int32_t value);
    bool IsLoop() const { return data_ && data_->IsLoop; }
    const std::vector<JsonEmulatorData>& Datas() const { return data_ ? data_->EmulatorDatas : empty_; }

    const JsonCardNumberSet* QueryCardNumberSetByID(int32_t id) const { return Find(cards_, id); }
    const JsonNormalBallSet* QueryNormalBallSetByID(int32_t id) const { return Find(normal_, id); }
    const JsonExtraBallSet* QueryExtraBallSetByID(int32_t id) const { return Find(extra_, id); }
    const JsonWildBallSet* QueryWildBallSetByID(int32_t id) const { return Find(wild_, id); }
    const JsonFreeBallSet* QueryFreeBallSetByID(int32_t id) const { return Find(free_, id); }

protected:
    explicit JsonDataProviderBase(EmulatorDataSourcePath paths) : paths_(std::move(paths)) {}

    // Reads both files; the title's constructor calls it, once the hooks can run.
    void Load();
    // The title's records of a data file that is an object, read after the shared ones.
    virtual void ReadTitleRecords(const nlohmann::json& data) = 0;
    // Indexes the title's records, after the shared sets are indexed.
    virtual void IndexTitleRecords() = 0;

    template <class T>
    static const T* Find(const std::map<int32_t, const T*>& table, int32_t id) {
        auto it = table.find(id);
        return it == table.end() ? nullptr : it->second;
    }
    template <class Set, class Id>
    static void Index(const std::vector<Set>& sets, Id Set::*id, std::map<int32_t, const Set*>& table) {
        for (const Set& set : sets)
            if (!table.emplace(set.*id, &set).second)
                throw std::invalid_argument("replay data defines set id " + std::to_string(set.*id) + " twice");
    }

private:
    void ConvertReadedDataToEmulatorData();
    void WriteIndex() const;

    EmulatorDataSourcePath paths_;
    std::optional<ReplayData> data_;
    std::optional<DataIndex> index_;
    std::map<int32_t, const JsonCardNumberSet*> cards_;
    std::map<int32_t, const JsonNormalBallSet*> normal_;
    std::map<int32_t, const JsonExtraBallSet*> extra_;
    std::map<int32_t, const JsonWildBallSet*> wild_;
    std::map<int32_t, const JsonFreeBallSet*> free_;
    std::vector<JsonEmulatorData> empty_;
};

}  // namespace BingoMath::EmulatorProvider
