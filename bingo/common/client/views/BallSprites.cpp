/*
 * Serves ball sprites, number texts and column names by reference from static storage, each table
 * being filled on first use and kept afterwards.
 */
#include "bingo/common/client/views/BallSprites.h"

#include "bingo/common/PatternBingoModel.h"

#include <fmt/format.h>
#include <array>
#include <map>

namespace Korvane::Bingo::Client {

const std::shared_ptr<engine::Sprite>& BallSprites::Named(const std::string& name) {
    // Map nodes do not move, so a returned reference stays valid while later names are added.
    static std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>> sprites;
    auto it = sprites.find(name);
    if (it == sprites.end())
        it = sprites.emplace(name, std::make_shared<engine::Sprite>(name, nullptr, engine::Rect{})).first;
    return it->second;
}

const std::string& BallSprites::TwoDigits(int32_t number) {
    static const std::array<std::string, 101> texts = [] {
        std::array<std::string, 101> all;
        for (int32_t n = 0; n <= 100; ++n) all[static_cast<size_t>(n)] = fmt::format("{:02}", n);
        return all;
    }();
    if (number >= 0 && number <= 100) return texts[static_cast<size_t>(number)];
    // Outside 0 to 100 the text lives in one buffer per thread, so the next such call on that
    // thread overwrites it.
    thread_local std::string other;
    other = fmt::format("{:02}", number);
    return other;
}

const std::string& BallSprites::ColumnSpriteName(int32_t number) {
    static const std::array<std::string, 6> names{"BigBall_B", "BigBall_I", "BigBall_N", "BigBall_G", "BigBall_O", " "};
    const int32_t size = ColumnSize();
    if (number < 1 - size || number > 5 * size) return names[5];
    if (number < size) return names[0];
    // A multiple of the size closes its column: with 12 numbers each, 24 gives 2 - 1 = 1
    // ("BigBall_I") and 25 gives 2 ("BigBall_N").
    const int32_t column = number / size - (number % size == 0 ? 1 : 0);
    return names[static_cast<size_t>(column)];
}

int32_t BallSprites::ColumnSize() {
    const RIZori::PatternBingoModel* model = RIZori::PatternBingoModel::Current();
    return model ? model->ColumnSize() : 12;
}

}  // namespace Korvane::Bingo::Client
