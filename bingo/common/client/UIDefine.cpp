/*
 * Owns the table from input-board ids to button names, created on first use, empty until Init has
 * run and open to changes through the returned reference.
 */
#include "bingo/common/client/UIDefine.h"

namespace Korvane::Bingo::Client {

engine::OrderedMap<UIDefine::PCB_ID, std::string>& UIDefine::m_dic_IOMapping() {
    static engine::OrderedMap<PCB_ID, std::string> mapping;
    return mapping;
}

void UIDefine::Init() {
    auto& mapping = m_dic_IOMapping();
    // Clearing first makes a repeated Init end with the same five entries.
    mapping.Clear();
    mapping.Set(PCB_ID::PLAY_BTN, "Play");
    mapping.Set(PCB_ID::EXTRA_BALL_BTN, "ExtraBall");
    mapping.Set(PCB_ID::OPEN_CARD_BTN, "OpenCard");
    mapping.Set(PCB_ID::CHANGE_NO_BTN, "ChangeNumber");
    mapping.Set(PCB_ID::BET_BTN, "Bet");
}

}  // namespace Korvane::Bingo::Client
