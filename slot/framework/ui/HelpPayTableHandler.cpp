#include "slot/framework/ui/HelpPayTableHandler.h"

#include "core/Injector.h"
#include "core/extensions/CustomStringExtension.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "slot/framework/ui/HelpProxy.h"

#include <algorithm>

namespace Korvane::Slot {

namespace {

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + lines[i];
    return text;
}

}  // namespace

void HelpPayTableHandler::OnEnable() {
    Injector::Inject(this);
    UpdatepayTable();
}

std::vector<int32_t> HelpPayTableHandler::GetPayTable() const {
    const auto* settings = initProxy && initProxy->entity && initProxy->entity->executeSetting
                               ? &*initProxy->entity->executeSetting
                               : nullptr;
    const std::optional<std::vector<std::optional<std::vector<int32_t>>>>* table = nullptr;
    switch (type) {
        case GameType::BaseGame:
            if (settings && settings->baseGameSetting) table = &settings->baseGameSetting->payTable;
            break;
        case GameType::FreeGame:
            if (settings && settings->freeGameSetting) table = &settings->freeGameSetting->payTable;
            break;
        case GameType::Custom: return ParseCustomPayTable();
        case GameType::Mix: return GetMixPayTable();
        case GameType::Count: return GetCountPayTable();
        default: return {};
    }
    if (!table || !*table || symbolID < 0 || static_cast<size_t>(symbolID) >= (*table)->size()) return {};
    const std::optional<std::vector<int32_t>>& pays = (**table)[static_cast<size_t>(symbolID)];
    return pays ? *pays : std::vector<int32_t>();
}

std::vector<int32_t> HelpPayTableHandler::ParseCustomPayTable() const {
    if (customPayTableSymbolCount.empty()) return {};
    const int32_t longest =
        std::max(0, *std::max_element(customPayTableSymbolCount.begin(), customPayTableSymbolCount.end()));
    std::vector<int32_t> pays(static_cast<size_t>(longest), 0);
    // The last n entries are the custom multiples, n being the number of counts listed.
    const size_t n = std::min({customPayTableSymbolCount.size(), customPayTable.size(), pays.size()});
    std::copy(customPayTable.end() - static_cast<std::ptrdiff_t>(n), customPayTable.end(),
              pays.end() - static_cast<std::ptrdiff_t>(n));
    return pays;
}

std::vector<int32_t> HelpPayTableHandler::GetCountPayTable() const {
    const ExtendPayTableSetting* table = helpProxy ? helpProxy->ExtendPayTable() : nullptr;
    if (!table || symbolID < 0 || static_cast<size_t>(symbolID) >= table->countPayTableMultiple.size()) return {};
    return table->countPayTableMultiple[static_cast<size_t>(symbolID)];
}

std::vector<int32_t> HelpPayTableHandler::GetMixPayTable() const {
    const std::vector<MixGroupSetting>* groups = helpProxy ? helpProxy->MixPayTable() : nullptr;
    if (!groups || symbolID < 0 || static_cast<size_t>(symbolID) >= groups->size()) return {};
    return (*groups)[static_cast<size_t>(symbolID)].payTable;
}

int64_t HelpPayTableHandler::GetBet() const {
    if (!balanceProxy) return 0;
    switch (type) {
        case GameType::Count: return balanceProxy->TotalBet();
        case GameType::BaseGame:
        case GameType::FreeGame:
        case GameType::Custom:
        case GameType::Mix: return balanceProxy->Bet();
    }
    return 0;
}

std::vector<HelpPayTableHandler::PayLine> HelpPayTableHandler::PayLines() const {
    const std::vector<int32_t> pays = GetPayTable();
    const int64_t bet = GetBet();
    std::vector<PayLine> lines;
    for (size_t i = pays.size(); i-- > 0;)
        if (pays[i] != 0) lines.push_back({static_cast<int32_t>(i + 1), static_cast<int64_t>(pays[i]) * bet});
    return lines;
}

void HelpPayTableHandler::UpdatepayTable() {
    if (!_text) _text = GetComponent<engine::Text>();
    std::vector<std::string> lines;
    for (const PayLine& line : PayLines()) {
        const std::string pay = CustomStringExtension::ToCredit(line.pay);
        lines.push_back(needShowCount
                            ? "<size=21>" + std::to_string(line.count) + "</size> - <color=yellow>" + pay + "</color>"
                            : " - <color=yellow>" + pay + "</color>");
        if (line.count == 5)
            if (auto* rect = GetComponent<engine::RectTransform>())
                rect->SetSizeDelta(engine::Vector2(pay.size() > 4 ? 160.0f : 100.0f, 100.0f));
    }
    if (_text) _text->SetText(Joined(lines));
}

void HelpPayTableHandlerForText::UpdatepayTable() {
    if (!_textCountLabel) _textCountLabel = GetComponent<engine::Text>();
    if (!_textCountLabel) _textCountLabel = GetComponentInChildren<engine::Text>();
    if (!_textLabel) _textLabel = GetComponent<engine::Text>();
    std::vector<std::string> counts;
    std::vector<std::string> pays;
    for (const PayLine& line : PayLines()) {
        if (needShowCount) counts.push_back(std::to_string(line.count) + " - ");
        pays.push_back(CustomStringExtension::ToCredit(line.pay));
    }
    if (_textCountLabel) _textCountLabel->SetText(Joined(counts));
    if (_textLabel) _textLabel->SetText(Joined(pays));
}

}  // namespace Korvane::Slot

ENGINE_ENUM(Korvane::Slot::HelpPayTableHandler::GameType, "Korvane.Slot.HelpPayTableHandler+GameType",
            {{0, "BaseGame"}, {1, "FreeGame"}, {2, "Custom"}, {3, "Mix"}, {4, "Count"}});
ENGINE_TYPE(Korvane::Slot::HelpPayTableHandler, "Korvane.Slot.HelpPayTableHandler") {
    using H = Korvane::Slot::HelpPayTableHandler;
    type.Base<engine::Behaviour>()
        .Field("symbolID", &H::symbolID)
        .Field("type", &H::type)
        .Field("needShowCount", &H::needShowCount)
        .Field("customPayTableSymbolCount", &H::customPayTableSymbolCount)
        .Field("customPayTable", &H::customPayTable)
        .Field("initProxy", &H::initProxy, {{"inject"}})
        .Field("balanceProxy", &H::balanceProxy, {{"inject"}})
        .Field("helpProxy", &H::helpProxy, {{"inject"}})
        .Field("_text", &H::_text);
}
ENGINE_TYPE(Korvane::Slot::HelpPayTableHandlerForText, "Korvane.Slot.HelpPayTableHandlerForText") {
    using H = Korvane::Slot::HelpPayTableHandlerForText;
    type.Base<Korvane::Slot::HelpPayTableHandler>()
        .Field("_textCountLabel", &H::_textCountLabel)
        .Field("_textLabel", &H::_textLabel);
}
