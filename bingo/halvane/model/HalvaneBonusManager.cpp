/*
 * Turns the server's level texts into results per card and keeps them for the round. SetBonusData
 * files the levels under the triggering card and notes its turn; GameEndSetBonusGameData then sums
 * the wins and fills the play order, so it has to run after the last SetBonusData for both to be
 * current. Boss and opening step travel as one "boss|step" text, written and read by the two
 * conversion methods.
 */
#include "bingo/halvane/model/HalvaneBonusManager.h"

#include <cctype>
#include <charconv>
#include <stdexcept>
#include <string>

namespace RIZori::Halvane {

namespace {
// Keeps empty pieces, and runs one position past the end so that the last piece is closed too.
// "a||b" gives "a", "" and "b"; an empty text gives one empty piece, not none.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == separator) {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    return parts;
}

int32_t ToInt32(const std::string& text) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be consumed, since from_chars alone would take "12x" as 12. Empty
    // text, a leading space or "+" and values beyond 32 bits throw as well.
    if (error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("\"" + text + "\" is no 32-bit whole number");
    return value;
}

std::vector<int32_t> Scores(const std::string& field) {
    std::vector<int32_t> scores;
    for (const std::string& piece : Split(field, '_')) scores.push_back(ToInt32(piece));
    return scores;
}

bool ToFlag(std::string text) {
    // The cast to unsigned char is needed because std::tolower is undefined for negative char
    // values. "True" and "FALSE" are accepted.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (text == "true") return true;
    if (text == "false") return false;
    throw std::invalid_argument("\"" + text + "\" is no flag");
}
}  // namespace

void HalvaneBonusManager::InitAllResults() {
    m_dic_EachCardBonusResult.clear();
    m_vec_iBonusCardIDSequences.clear();
    m_vec_BonusGameSequence.clear();
    m_ary_bIsSetBonusDataDone.fill(false);
    m_iTotalBonusGameWon = 0;
    BonusGameCurrentBossID = 0;
    BonusCurrentOpenIndex = 0;
    BonusCurrentIdx = 0;
    BonusCurrentWon = 0;
    m_sCurrentRoundRecord.clear();
    m_vec_iRecoverOpenDate.clear();
}

HalvaneBonusManager::LevelResults HalvaneBonusManager::ParseBonusResultData(
    const std::string& strBonusResultData, const std::vector<int32_t>& ary_EachBonusLevelWon) {
    const std::vector<std::string> parts = Split(strBonusResultData, '|');
    if (parts.size() != ary_EachBonusLevelWon.size())
        throw std::invalid_argument("Bonus result data count doesn't match");
    LevelResults results(parts.size());
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::vector<std::string> fields = Split(parts[i], '*');
        // A part without exactly three fields stays null but keeps its place, so later levels
        // still line up with their wins. "1_2*1*true|" with wins 5 and 0 gives one level worth 5
        // and one null entry.
        if (!IslegalLevelData(fields)) continue;
        results[i] = std::make_shared<BonusLevelResult>(Scores(fields[0]), Scores(fields[1]), ToFlag(fields[2]),
                                                        ary_EachBonusLevelWon[i]);
    }
    return results;
}

void HalvaneBonusManager::CheckCardID(int32_t r_iCardID) {
    if (IsOverCardIDRange(r_iCardID)) throw std::invalid_argument("Card ID:" + std::to_string(r_iCardID) + " illegal");
}

void HalvaneBonusManager::SetBonusData(const std::string& strBonusResultData,
                                       const std::vector<int32_t>& ary_EachBonusLevelWon, int32_t iTriggerBonusCardID) {
    CheckCardID(iTriggerBonusCardID);
    // Since C++17 the right side is evaluated first, so a text that throws neither creates an
    // entry for the card nor replaces its old one, and the card does not join the sequence.
    m_dic_EachCardBonusResult[iTriggerBonusCardID] = ParseBonusResultData(strBonusResultData, ary_EachBonusLevelWon);
    m_vec_BonusGameSequence.push_back(iTriggerBonusCardID);
}

void HalvaneBonusManager::GameEndSetBonusGameData() {
    CalculateBonusTotalWon();
    for (int32_t id : m_vec_BonusGameSequence) {
        // A card that triggered twice is listed twice but played once: triggers 2, 0, 2 give the
        // order 2, 0. The flags also keep a repeated call from adding cards again. IDs index the
        // array directly because SetBonusData has refused those outside 0 to 3.
        bool& done = m_ary_bIsSetBonusDataDone[static_cast<size_t>(id)];
        if (done) continue;
        m_vec_iBonusCardIDSequences.push_back(id);
        done = true;
    }
}

// An entry the text did not hold whole adds nothing.
void HalvaneBonusManager::CalculateBonusTotalWon() {
    // Starts from zero, so a repeated call does not count the wins twice.
    m_iTotalBonusGameWon = 0;
    for (const auto& [id, results] : m_dic_EachCardBonusResult) m_iTotalBonusGameWon += CalculateBonusGameWonCardID(id);
}

int32_t HalvaneBonusManager::CalculateBonusGameWonCardID(int32_t r_iCardID) const {
    const LevelResults* results = GetBonusLevelResultByCardID(r_iCardID);
    int32_t won = 0;
    if (results)
        for (const auto& level : *results)
            if (level) won += level->TotalWon();
    return won;
}

const HalvaneBonusManager::LevelResults* HalvaneBonusManager::GetBonusLevelResultByCardID(int32_t r_iCardID) const {
    CheckCardID(r_iCardID);
    const auto it = m_dic_EachCardBonusResult.find(r_iCardID);
    return it == m_dic_EachCardBonusResult.end() ? nullptr : &it->second;
}

std::string HalvaneBonusManager::CovertBossIDandCurrentIndexToBonusGameRound(int32_t r_iCurrentBossID,
                                                                             int32_t r_iCurrentOpenIndex) {
    return std::to_string(r_iCurrentBossID) + "|" + std::to_string(r_iCurrentOpenIndex);
}

void HalvaneBonusManager::ConvertBonusGameRoundToBossIDandCurrentIndex(const std::string& r_sCurrentGameRoundRecord) {
    if (r_sCurrentGameRoundRecord.empty()) {
        BonusGameCurrentBossID = 0;
        BonusCurrentOpenIndex = 0;
        return;
    }
    const std::vector<std::string> parts = Split(r_sCurrentGameRoundRecord, '|');
    if (parts.size() != 2)
        throw std::invalid_argument("battle progress \"" + r_sCurrentGameRoundRecord + "\" is no boss|step");
    // Both numbers are read before either member changes, so "3|x" throws and leaves the earlier
    // progress whole.
    const int32_t boss = ToInt32(parts[0]), step = ToInt32(parts[1]);
    BonusGameCurrentBossID = boss;
    BonusCurrentOpenIndex = step;
}

}  // namespace RIZori::Halvane
