/*
 * Answers the reels' questions by reading the injected models at each call and caching nothing, so
 * an answer follows the models' current state. An absent model or setting gives an empty, zero or
 * false answer. Settings is the common gate to the init reply for both the line table and the base
 * strips. Strips go out as newly allocated arrays, so editing one leaves the models alone.
 */
#include "slot/framework/reels/ReelDataSource.h"

#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot {

namespace {

using Table = std::optional<std::vector<std::optional<std::vector<int32_t>>>>;

std::vector<std::vector<int32_t>> Rows(const Table& table) {
    std::vector<std::vector<int32_t>> rows;
    if (!table) return rows;
    // A null row becomes an empty one instead of being dropped, so line numbers keep matching the
    // table: {[1,1], null, [0,0]} gives three rows, with the last still at index 2.
    for (const auto& row : *table) rows.push_back(row.value_or(std::vector<int32_t>{}));
    return rows;
}

}  // namespace

// The pointer refers into initProxy's entity, so use it within the call and do not keep it past a
// change of that entity.
const Protocol::ExecuteSetting* ReelDataSource::Settings() const {
    return initProxy && initProxy->entity && initProxy->entity->executeSetting ? &*initProxy->entity->executeSetting
                                                                               : nullptr;
}

std::vector<int32_t> ReelDataSource::rngInfo() const { return spinProxy ? spinProxy->rngInfo : std::vector<int32_t>{}; }

std::vector<ReelStrip> ReelDataSource::strips() const {
    std::vector<ReelStrip> out;
    if (!spinProxy) return out;
    for (const auto& strip : spinProxy->strips) out.push_back(std::make_shared<std::vector<int32_t>>(strip));
    return out;
}

int32_t ReelDataSource::screenRowCount(int32_t reel) const {
    // The sign is tested before the cast, since a negative column would turn into a huge index.
    if (!spinProxy || reel < 0 || static_cast<size_t>(reel) >= spinProxy->screenSymbol.size()) return 0;
    return static_cast<int32_t>(spinProxy->screenSymbol[static_cast<size_t>(reel)].size());
}

std::vector<std::vector<int32_t>> ReelDataSource::screenSymbol() const {
    return spinProxy ? spinProxy->screenSymbol : std::vector<std::vector<int32_t>>{};
}

bool ReelDataSource::isMaxTrigger() const { return spinProxy && spinProxy->isMaxTrigger(); }

std::vector<std::vector<int32_t>> ReelDataSource::lineTable() const {
    const Protocol::ExecuteSetting* setting = Settings();
    if (!setting || !gameStateProxy) return {};
    // A Free scene without free-game settings ends at the empty table, not at the base game's
    // lines.
    if (gameStateProxy->curScene == GameScene::Free && setting->freeGameSetting)
        return Rows(setting->freeGameSetting->lineTable);
    if (gameStateProxy->curScene == GameScene::Base && setting->baseGameSetting)
        return Rows(setting->baseGameSetting->lineTable);
    return {};
}

std::vector<ReelStrip> ReelDataSource::baseGameStrips() const {
    std::vector<ReelStrip> out;
    const Protocol::ExecuteSetting* setting = Settings();
    if (!setting || !setting->baseGameSetting || !setting->baseGameSetting->wheelData) return out;
    const auto& tables = *setting->baseGameSetting->wheelData;
    // An empty list or a null first table gives no strips; later tables are not consulted.
    if (tables.empty() || !tables.front()) return out;
    for (const Protocol::WheelData& reel : *tables.front())
        out.push_back(std::make_shared<std::vector<int32_t>>(Protocol::StripSymbols(reel)));
    return out;
}

bool ReelDataSource::isInGuide() const { return guideProxy && guideProxy->isInGuide; }

bool ReelDataSource::haveWin() const { return winProxy && winProxy->haveWin; }

engine::Vector2 ReelDataSource::winSymbolChangePos() const {
    return winProxy ? winProxy->winSymbolChangePos : engine::Vector2{};
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::ReelDataSource, "Korvane.Slot.ReelDataSource") {
    using Korvane::Slot::ReelDataSource;
    // Declaring the interface here ties this type to IReelDataSource in the reflection data.
    type.Implements<Korvane::Slot::IReelDataSource>()
        .Field("spinProxy", &ReelDataSource::spinProxy, {{"inject"}})
        .Field("initProxy", &ReelDataSource::initProxy, {{"inject"}})
        .Field("guideProxy", &ReelDataSource::guideProxy, {{"inject"}})
        .Field("winProxy", &ReelDataSource::winProxy, {{"inject"}})
        .Field("gameStateProxy", &ReelDataSource::gameStateProxy, {{"inject"}});
}
