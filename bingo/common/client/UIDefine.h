/*
 * Gathers compile-time constants for the views together with one table that exists only at run
 * time. The constants need no set-up, while the input mapping has to be filled by Init before a
 * lookup can find anything.
 */
#pragma once

#include "engine/runtime/OrderedMap.h"

#include <cstdint>
#include <string>

namespace Korvane::Bingo::Client {

// Names, timings and formats the Quenmoor views and controllers share.
class UIDefine {
public:
    // Most of these names are stems that end in an underscore, ready for a suffix; Card_Main,
    // Card_S_Logo and the frame names have none, so code that appends to them must bring its own
    // separator.
    static constexpr const char* CARD_CellPrefix = "CardCell_";
    static constexpr const char* CARD_LargeCellPrefix = "LargeCardCell_";
    static constexpr const char* CARD_Card_S_Prefix = "Card_S_";
    static constexpr const char* CARD_Card_L_Prefix = "Card_L_";
    static constexpr const char* CARD_Card_Main_Prefix = "Card_Main";
    static constexpr const char* CARD_LogoPrefix = "Card_S_Logo";
    static constexpr float CARD_CellNormalDepth = 7.0f;
    static constexpr float CARD_CellPossibleDepth = 15.0f;
    static constexpr const char* FRAME_AllPossible_4_Prefix = "AllPossible_4";
    static constexpr const char* FRAME_AllWon_4_Prefix = "AllWin_4";
    static constexpr const char* FRAME_AllPossible_20_Prefix = "AllPossible_20";
    static constexpr const char* FRAME_AllWon_20_Prefix = "AllWin_20";
    static constexpr const char* LINK_Object_Prefix = "Link_";
    static constexpr float BALL_Interval_ShowExtraBallCredit = 1.0f;
    static constexpr float BALL_AllowBuyExtraBallViaButtonDelayTime = 3.0f;
    static constexpr float BALL_ScatterExpandDelayTime = 1.0f;
    static constexpr int32_t BALL_WildID = 100;
    static constexpr const char* BALL_ExtraBallSpriteName = "00";
    static constexpr int64_t BASE_CreditAndWin = 1;
    // In .NET number notation this groups thousands without decimals: 1234567 becomes 1,234,567
    // and 0 stays 0.
    static constexpr const char* FORMAT_CreditSymbol = "#,##0";
    // N2 groups thousands and keeps two decimals, so 1234.5 becomes 1,234.50 in an English
    // culture.
    static constexpr const char* FORMAT_CreditMoneyFormat = "N2";
    static constexpr int32_t RARIZ_PieceValue = 25;
    // The three ranges include both ends and join without a gap: 30 to 32, 33 to 35 and 36 to 41.
    // Moving one bound means moving its neighbour, or an index falls in two ranges or in none.
    static constexpr int32_t INDEX_GoldenWin3000_Start = 30;
    static constexpr int32_t INDEX_GoldenWin3000_End = 32;
    static constexpr int32_t INDEX_GoldenWin1500_Start = 33;
    static constexpr int32_t INDEX_GoldenWin1500_End = 35;
    static constexpr int32_t INDEX_GoldenWinNormal_Start = 36;
    static constexpr int32_t INDEX_GoldenWinNormal_End = 41;
    // These repeat the figures in the names of the first two index ranges, so the pairs should be
    // changed together.
    static constexpr int32_t MULTIPLE_GoldenWin_Level_1 = 3000;
    static constexpr int32_t MULTIPLE_GoldenWin_Level_2 = 1500;
    // The message centre plays its insufficient-credit animation for exactly this text.
    static constexpr const char* MSG_InsufficientCredit = "Insufficient Credit";
    static constexpr int32_t TH_PossibleHigh = 100;
    static constexpr int32_t SCORE_Bingo = 1500;
    static constexpr int32_t SCORE_Jackpot = 10000;
    static constexpr float TIME_DiplayWhile = 5.0f;
    static constexpr float SPEED_Slow = 0.4f;
    static constexpr float SPEED_Normal = 0.8f;
    static constexpr float SPEED_Fast = 1.5f;
    static constexpr int32_t BALL_SlowStartIndex = 19;

    // Cabinet input-board ids: its buttons and door sensors.
    enum class PCB_ID : int32_t {
        // The ids run from 1 to 11, so a zero-initialised value matches none of them. Init gives
        // names to 3, 4, 5, 6 and 8 only; the other six have no entry in the mapping.
        CASH_OUT_BTN = 1,
        SERVICE_BTN = 2,
        PLAY_BTN = 3,
        EXTRA_BALL_BTN = 4,
        BET_BTN = 5,
        CHANGE_NO_BTN = 6,
        MUTE_BTN = 7,
        OPEN_CARD_BTN = 8,
        BALLY_DOOR_SENSOR = 9,
        ACCEPTOR_DOOR_SENSOR = 10,
        STACKER_DOOR_SENSOR = 11,
    };

    // The cabinet input-board ids and the buttons they press; filled by Init.
    static engine::OrderedMap<PCB_ID, std::string>& m_dic_IOMapping();
    static void Init();
};

}  // namespace Korvane::Bingo::Client
