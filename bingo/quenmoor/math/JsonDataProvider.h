#pragma once

#include "bingo/common/math/EmulatorDataSourcePath.h"
#include "bingo/quenmoor/math/EmulatorRecords.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace MathDLL_QLV003::EmulatorProvider {

using BingoMath::EmulatorDataSourcePath;

// The replay's two files, read once; the round index is written back whenever it moves, so a
// replay resumes where it stopped. Throws std::runtime_error for a file that is not of this
// format and std::invalid_argument for a set id defined twice.
class JsonDataProvider {
public:
    explicit JsonDataProvider(EmulatorDataSourcePath paths);

    bool HasData() const { return data_.has_value() && index_.has_value(); }
    int32_t CurrentDataIndex() const { return index_ ? index_->Index : 0; }
    // A negative index, or no index file read, changes nothing.
    void SetCurrentDataIndex(int32_t value);
    bool IsLoop() const { return isLoop_; }
    const std::vector<JsonEmulatorData>& Datas() const { return data_ ? data_->EmulatorDatas : empty_; }

    const JsonCardNumberSet* QueryCardNumberSetByID(int32_t id) const { return Find(cards_, id); }
    const JsonNormalBallSet* QueryNormalBallSetByID(int32_t id) const { return Find(normal_, id); }
    const JsonExtraBallSet* QueryExtraBallSetByID(int32_t id) const { return Find(extra_, id); }
    const JsonWildBallSet* QueryWildBallSetByID(int32_t id) const { return Find(wild_, id); }
    const JsonFreeBallSet* QueryFreeBallSetByID(int32_t id) const { return Find(free_, id); }
    const JsonBonusDataSet* QueryBonusDataSetByID(int32_t id) const { return Find(bonus_, id); }

private:
    template <class T>
    static const T* Find(const std::map<int32_t, const T*>& table, int32_t id) {
        auto it = table.find(id);
        return it == table.end() ? nullptr : it->second;
    }
    void ConvertReadedDataToEmulatorData();
    void WriteIndex() const;

    EmulatorDataSourcePath paths_;
    std::optional<Data> data_;
    std::optional<DataIndex> index_;
    bool isLoop_ = false;
    std::map<int32_t, const JsonCardNumberSet*> cards_;
    std::map<int32_t, const JsonNormalBallSet*> normal_;
    std::map<int32_t, const JsonExtraBallSet*> extra_;
    std::map<int32_t, const JsonWildBallSet*> wild_;
    std::map<int32_t, const JsonFreeBallSet*> free_;
    std::map<int32_t, const JsonBonusDataSet*> bonus_;
    std::vector<JsonEmulatorData> empty_;
};

}  // namespace MathDLL_QLV003::EmulatorProvider
