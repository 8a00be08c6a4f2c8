/*
 * Compiles the flagged rows of a pay table into look-up tables, so that a 15-bit mark mask is
 * scored with a few array reads. Of searches the compiled tables under a lock and builds one when
 * none has equal rows. The constructor gives the rows their bits first, as the half-mask and byte
 * tables are filled from those bits. MostPrize then runs the finished look-ups over every mask.
 */
#include "bingo/common/math/ScoredRows.h"

#include "engine/runtime/ThreadAnnotations.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace BingoMath {

namespace {
struct ScoredRowsRegistry {
    engine::Mutex mutex;
    std::vector<std::unique_ptr<const ScoredRows>> tables GUARDED_BY(mutex);
};
}  // namespace

const ScoredRows& ScoredRows::Of(const PayTable& table) {
    // Tables are few (one per title, and the tests' own); each is compiled once, whoever asks.
    static ScoredRowsRegistry registry;
    // Held through both search and build, so two threads asking for equal rows cannot each add a
    // table.
    engine::MutexLock lock(registry.mutex);
    for (const auto& known : registry.tables)
        if (known->SameRows(table)) return *known;
    // The vector may move its pointers as it grows, but the pointed-to tables stay put, so
    // references returned earlier remain valid.
    registry.tables.push_back(std::unique_ptr<const ScoredRows>(new ScoredRows(table)));
    return *registry.tables.back();
}

bool ScoredRows::SameRows(const PayTable& table) const {
    if (table.bingoPattern != bingoPattern_) return false;
    size_t r = 0;
    for (const PBPattern& row : table.patterns) {
        // Unflagged rows take no bit, so tables that differ only in those share one compiled form.
        if (!row.bFlag) continue;
        if (r >= rows_.size()) return false;
        const Row& mine = rows_[r++];
        if (mine.code != row.iPatternCode || mine.id != row.iID || mine.prize != row.iPrize ||
            mine.trigger != table.IsTriggerPattern(row.iID))
            return false;
    }
    return r == rows_.size();
}

ScoredRows::ScoredRows(const PayTable& table) : bingoPattern_(table.bingoPattern) {
    for (const PBPattern& row : table.patterns)
        if (row.bFlag) rows_.push_back(Row{row.iPatternCode, row.iID, row.iPrize, table.IsTriggerPattern(row.iID)});
    // Checked before any row number is used as a shift or as an index into strict.
    if (rows_.size() > kMaxRows) throw std::invalid_argument("a pay table scores at most 32 patterns");
    std::array<Rows, kMaxRows> strict{};
    for (size_t r = 0; r < rows_.size(); ++r) {
        Row& row = rows_[r];
        for (size_t o = 0; o < rows_.size(); ++o) {
            const int32_t other = rows_[o].code;
            if ((row.code & other) != other) continue;
            row.covered |= Rows{1} << o;
            // Rows of equal code are left out, so duplicates do not drop each other and both pay.
            if (o < r && other != row.code) strict[r] |= Rows{1} << o;
        }
        if (row.trigger) triggerRows_ |= Rows{1} << r;
        if (row.id == table.bingoPattern) bingoRows_ |= Rows{1} << r;
    }
    // A half of a row is complete under a half mask when the mask holds it, one short when one of
    // its cells is missing.
    auto half = [this](uint32_t mask, uint32_t shift, uint32_t bits) {
        HalfRows found;
        for (size_t r = 0; r < rows_.size(); ++r) {
            // Example: half row 0110 under mask 0100 misses 0010, a single bit, so it is one
            // short. A row with no cells in this half misses nothing and counts as complete.
            const uint32_t miss = (static_cast<uint32_t>(rows_[r].code) >> shift) & ((1u << bits) - 1) & ~mask;
            if (miss == 0)
                found.complete |= Rows{1} << r;
            else if ((miss & (miss - 1)) == 0)
                found.oneShort |= Rows{1} << r;
        }
        return found;
    };
    for (uint32_t m = 0; m < low_.size(); ++m) low_[m] = half(m, 0, kLowBits);
    for (uint32_t m = 0; m < high_.size(); ++m) high_[m] = half(m, kLowBits, 15 - kLowBits);
    for (size_t byte = 0; byte < 4; ++byte)
        for (uint32_t m = 0; m < 256; ++m)
            for (uint32_t b = 0; b < 8; ++b) {
                // Bit 2 of byte 1 is row 10.
                const size_t r = 8 * byte + b;
                if ((m >> b & 1) == 0 || r >= rows_.size()) continue;
                held_[byte][m] |= strict[r];
                prizes_[byte][m] += rows_[r].prize;
            }
}

int64_t ScoredRows::MostPrize() const {
    int64_t most = 0;
    for (int32_t code = 0; code < (1 << 15); ++code) {
        Rows won = 0, oneShort = 0;
        Found(code, won, oneShort);
        most = std::max(most, PrizeOf(Independent(won)));
    }
    return most;
}

}  // namespace BingoMath
