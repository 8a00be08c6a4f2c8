#pragma once

#include "bingo/common/client/CreditController.h"
#include "engine/loop/Engine.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace bingotest {

// A title's credit meter at any frame length and any rolling speed its scene may set, 0 and
// negative included.
struct CountCase {
    int32_t rollingSpeed;
    float frame;
};

inline auto CountCases() {
    return ::testing::Values(CountCase{0, 1.0f / 240}, CountCase{-5, 1.0f / 60}, CountCase{20, 1.0f / 240},
                             CountCase{1 << 20, 0.25f});
}

// A win of 8 taken by hand counts into the meter frame by frame, each frame its worth of credits
// rounded to the nearest, and ends on the credit it aimed at. A frame worth less than half a credit
// (a rolling speed of 0 or below included) moves nothing: the count waits for the press that
// finishes it on that credit.
inline void ExpectTheCountUpEndsOnItsCredit(Korvane::Bingo::Client::CreditController& meters, const CountCase& c) {
    using Korvane::Bingo::Client::CreditState;
    meters.AutoTakeWin = false;  // the test takes the win itself
    meters.rollingSpeed = c.rollingSpeed;
    meters._credit = 5000;
    meters._loan = 0;
    meters.Win(8);
    meters.TakeWin();
    const bool moves = static_cast<float>(c.rollingSpeed) * c.frame >= 0.5f;
    uint64_t last = meters._credit;
    bool advanced = false;
    for (int frame = 0; frame < 2000 && meters._credit != 5008; ++frame) {
        engine::Engine::Tick();
        advanced = advanced || meters._credit > last;
        last = meters._credit;
    }
    EXPECT_EQ(advanced, moves) << c.rollingSpeed << " at " << c.frame;
    if (!moves) {
        EXPECT_EQ(meters._credit, 5000u);
        EXPECT_EQ(meters.state(), CreditState::TakeWin) << "the count waits for the press";
        meters.TakeWin();
    }
    EXPECT_EQ(meters._credit, 5008u) << c.rollingSpeed << " at " << c.frame;
}

}  // namespace bingotest
