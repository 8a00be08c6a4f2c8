/*
 * Works out ahead, for all 32768 mark masks of a 15-cell card, which independent rows are won and
 * which are one short, so that scoring only has to load an entry. Tables are built on demand and
 * shared.
 */
#include "bingo/common/math/IndependentRows.h"

#include "engine/runtime/ThreadAnnotations.h"

#include <memory>

namespace BingoMath {

IndependentRows::IndependentRows(const ScoredRows& table)
    : rows_(&table),
      width_(table.Count() <= 16   ? 4u
             : table.Count() <= 24 ? 6u
                                   : 8u),
      half_(width_ * 4),
      mask_(half_ == 32 ? ~uint64_t{0} >> 32 : (uint64_t{1} << half_) - 1) {
    // Eight bytes past the last entry, so the last is read as one word too.
    bytes_.resize(size_t{width_} << kCells | 8);
    for (uint32_t code = 0; code < 1u << kCells; ++code) {
        Rows won = 0, possible = 0;
        table.Found(static_cast<int32_t>(code), won, possible);
        const uint64_t entry = uint64_t{table.Independent(won)} | uint64_t{table.Independent(possible)} << half_;
        // Copies the low bytes, relying on little-endian order. With 20 rows an entry takes 6
        // bytes, so mask 3 starts at byte 18.
        std::memcpy(bytes_.data() + size_t{code} * width_, &entry, width_);
    }
}

const IndependentRows& IndependentRows::Of(const ScoredRows& table) {
    struct Registry {
        engine::Mutex mutex;
        std::vector<std::unique_ptr<const IndependentRows>> known GUARDED_BY(mutex);
    };
    static Registry registry;
    engine::MutexLock lock(registry.mutex);
    // Matches by address, not content, under the lock, so two threads cannot both build one table.
    for (const auto& rows : registry.known)
        if (rows->rows_ == &table) return *rows;
    // Held by pointer, so references already handed out survive the vector's growth.
    registry.known.push_back(std::make_unique<const IndependentRows>(table));
    return *registry.known.back();
}

}  // namespace BingoMath
