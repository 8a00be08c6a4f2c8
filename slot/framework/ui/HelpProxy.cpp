#include "slot/framework/ui/HelpProxy.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Random.h"
#include "slot/framework/protocol/ExtendRecord.h"

#include <charconv>
#include <string>
#include <string_view>

namespace Korvane::Slot {

namespace {

// The multiple a display key names ("AccumulateMagCount300" -> 300), or none.
std::optional<int32_t> MultipleOf(std::string key) {
    const std::string_view marker = HelpProxy::BIG_WIN_KEY;
    for (size_t at = key.find(marker); at != std::string::npos; at = key.find(marker)) key.erase(at, marker.size());
    int32_t multiple = 0;
    const char* end = key.data() + key.size();
    const auto [stop, error] = std::from_chars(key.data(), end, multiple);
    if (key.empty() || error != std::errc() || stop != end) return std::nullopt;
    return multiple;
}

int32_t ValueOf(const std::vector<RecordInfo>& records, const std::string& key) {
    for (const RecordInfo& record : records)
        if (record.key == key) return static_cast<int32_t>(record.value);
    return 0;
}

}  // namespace

MachineInfo& HelpProxy::machineInfo() {
    auto& lobby = slotAgentProxy->LobbyToGameData();
    return lobby.machineInfo ? *lobby.machineInfo : dummyMachineInfo;
}

std::vector<int32_t>& HelpProxy::Filled(std::vector<int32_t>& counts) {
    if (counts.empty()) counts.assign(kNewCountListLength, 0);
    return counts;
}

std::vector<int32_t>& HelpProxy::FreeGameCountList() { return Filled(machineInfo().LastFreeGameCountList); }
std::vector<int32_t>& HelpProxy::BigWinCountList() { return Filled(machineInfo().LastBigWinCountList); }

void HelpProxy::Setup() {
    IProxy::Setup();
    FreeGameCountList();
    BigWinCountList();
    auto& gameInfo = slotAgentProxy->LobbyToGameData().gameInfo;
    if (!gameInfo.gameSettingInfo) SetDummyData();
    const GameSetting& setting =
        gameInfo.gameSettingInfo ? gameInfo.gameSettingInfo->gameSetting : dummyGameSetting.gameSetting;
    const MachineInfo& machine = machineInfo();
    for (const std::string& key : setting.featureDisplayKey) {
        const auto multiple = MultipleOf(key);
        if (!multiple) continue;
        bigWinMultipleList.push_back(*multiple);
        thisMonthBigWinList.push_back(ValueOf(machine.curMonthRecordInfoList, key));
        lastMonthBigWinList.push_back(ValueOf(machine.lastMonthRecordInfoList, key));
    }
}

const ExtendPayTableSetting* HelpProxy::ExtendPayTable() {
    if (!extendPayTable && initProxy && initProxy->entity && initProxy->entity->executeSetting &&
        initProxy->entity->executeSetting->baseGameSetting) {
        std::string error;
        extendPayTable = Protocol::ReadExtendRecord<ExtendPayTableSetting>(
            initProxy->entity->executeSetting->baseGameSetting->baseGameExtendSetting, error);
    }
    return extendPayTable ? &*extendPayTable : nullptr;
}

const std::vector<MixGroupSetting>* HelpProxy::MixPayTable() {
    if (!mixGroupSetting && initProxy && initProxy->entity && initProxy->entity->executeSetting &&
        initProxy->entity->executeSetting->baseGameSetting) {
        std::string error;
        mixGroupSetting = Protocol::ReadExtendRecord<std::vector<MixGroupSetting>>(
            initProxy->entity->executeSetting->baseGameSetting->mixGroupSetting, error);
    }
    return mixGroupSetting ? &*mixGroupSetting : nullptr;
}

void HelpProxy::SetDummyData() {
    GameSetting& setting = dummyGameSetting.gameSetting;
    setting.featureDisplayKey = {"AccumulateMagCount20", "AccumulateMagCount50", "AccumulateMagCount300",
                                 "AccumulateMagCount100"};
    setting.shareOption = 7;
    setting.shareMultiple = 100;
    slotAgentProxy->LobbyToGameData().gameInfo.gameSettingInfo = dummyGameSetting;
    MachineInfo& machine = machineInfo();
    machine.curMonthRecordInfoList.clear();
    machine.lastMonthRecordInfoList.clear();
    for (const char* key : {"AccumulateMagCount20", "AccumulateMagCount50", "AccumulateMagCount100",
                            "AccumulateMagCount300", "AccumulateMagCount500", "AccumulateMagCount1000"}) {
        machine.curMonthRecordInfoList.push_back({key, 0});
        machine.lastMonthRecordInfoList.push_back({key, engine::Random::Global().Next(0, 5000)});
    }
}

void HelpProxy::OnSpin() {
    for (std::vector<int32_t>* counts : {&FreeGameCountList(), &BigWinCountList()})
        if (!counts->empty()) (*counts)[0] += 1;
}

bool HelpProxy::OnTakeWin(float totalWinMultiple) {
    for (size_t i = 0; i < bigWinMultipleList.size() && i < thisMonthBigWinList.size(); ++i)
        if (static_cast<float>(bigWinMultipleList[i]) <= totalWinMultiple) thisMonthBigWinList[i] += 1;
    if (totalWinMultiple < kBigWinThreshold) return false;
    OnTriggerBigWin();
    return true;
}

void HelpProxy::Shift(std::vector<int32_t>& counts) {
    if (counts.empty()) return;
    for (size_t i = counts.size() - 1; i > 0; --i) counts[i] = counts[i - 1];
    counts[0] = 0;
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::HelpProxy, "Korvane.Slot.HelpProxy") {
    using Korvane::Slot::HelpProxy;
    type.Base<Korvane::IProxy>()
        .Field("slotAgentProxy", &HelpProxy::slotAgentProxy, {{"inject"}})
        .Field("balanceProxy", &HelpProxy::balanceProxy, {{"inject"}})
        .Field("initProxy", &HelpProxy::initProxy, {{"inject"}})
        .Field("helpSetting", &HelpProxy::helpSetting);
}
