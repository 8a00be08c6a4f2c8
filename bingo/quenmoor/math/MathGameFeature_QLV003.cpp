#include "bingo/quenmoor/math/MathGameFeature_QLV003.h"

namespace MathDLL_QLV003 {

namespace {
PayTable BuildTable() {
    PayTable table;
    // {id, name, pay, mask}; the masks are read into codes by CalculatePatternCode.
    const struct {
        const char* name;
        int32_t prize;
        const char* mask;
    } rows[] = {
        {"BottomOneLine", 3, "001001001001001"}, {"CenterOneLine", 3, "010010010010010"},
        {"TopOneLine", 3, "100100100100100"},    {"AntiVictory", 3, "001010100010001"},
        {"Pillar", 8, "111000000000111"},        {"Pyramid", 8, "001011101011001"},
        {"Horn", 40, "110010011010110"},         {"Checker", 40, "101010101010101"},
        {"RailTwoLine", 100, "101101101101101"}, {"BottomTwoLine", 100, "011011011011011"},
        {"TopTwoLine", 100, "110110110110110"},  {"DoubleT", 100, "100111100111100"},
        {"LuckyHat", 200, "100111101111100"},    {"DoubleH", 300, "111010111010111"},
        {"SuperSquare", 400, "111101101101111"}, {"BingoBingo", 1500, "111111111111111"},
    };
    int32_t id = 0;
    for (const auto& row : rows) table.patterns.push_back(PBPattern{id++, row.name, row.prize, 0, true, row.mask, 0});
    PBPattern::CalculatePatternCode(table.patterns);
    table.triggerBonusPatterns = {static_cast<int32_t>(PatternID::SuperSquare),
                                  static_cast<int32_t>(PatternID::BingoBingo)};
    table.bingoPattern = static_cast<int32_t>(PatternID::BingoBingo);
    table.gameType = BingoProtocol::GameType::Quenmoor;
    return table;
}
}  // namespace

const std::map<MathGameFeature_QLV003::BonusSettingID, MathGameFeature_QLV003::BonusGameSetting>&
MathGameFeature_QLV003::BONUS_SETTING_TABLE() {
    static const std::map<BonusSettingID, BonusGameSetting> table{
        {BonusSettingID::Ball_59, {470, 1}}, {BonusSettingID::Ball_58, {570, 2}},  {BonusSettingID::Ball_57, {698, 3}},
        {BonusSettingID::Ball_56, {861, 4}}, {BonusSettingID::Ball_55, {1066, 5}},
    };
    return table;
}

PayTable& MathGameFeature_QLV003::MutableTable() {
    static PayTable table = [] {
        PayTable t = BuildTable();
        t.unitBonusAvgPay = BONUS_SETTING_TABLE().at(CURRENT_BONUS_SETTING_ID).BonusAvgPay;
        return t;
    }();
    return table;
}

const PayTable& MathGameFeature_QLV003::Table() { return MutableTable(); }

int32_t MathGameFeature_QLV003::BONUS_REDUCE_DRAW_BALL_COUNT() {
    return BONUS_SETTING_TABLE().at(CURRENT_BONUS_SETTING_ID).BonusReduceDrawBallCount;
}

const std::vector<char>& MathGameFeature_QLV003::m_vec_cMathTableNo() {
    static const std::vector<char> chars(version, version + std::char_traits<char>::length(version));
    return chars;
}

// The source is kept by each collaborator itself; nothing here draws.
void MathGameFeature_QLV003::Init(Rng::IRngGenerator*) {}

// The codes are computed from the masks once, when the table is first built (a thread-safe
// static), so a game server built while another plays never sees a row being rewritten.
void MathGameFeature_QLV003::InitPattern() { MutableTable(); }

void MathGameFeature_QLV003::SettingVersion() { m_vec_cMathTableNo(); }

}  // namespace MathDLL_QLV003
