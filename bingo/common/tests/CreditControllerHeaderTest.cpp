// The credit controller's header is all a source needs to make one: its meters' types come with it.
#include "bingo/common/client/CreditController.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Korvane::Bingo::Client::CreditController;
using Korvane::Bingo::Client::CreditState;

TEST(CreditControllerHeader, AControllerMadeFromTheHeaderAloneStartsWithNoMeters) {
    const auto meters = std::make_unique<CreditController>();
    EXPECT_FALSE(meters->credit);
    EXPECT_FALSE(meters->win);
    EXPECT_FALSE(meters->LoanBackground);
    EXPECT_TRUE(meters->rules.countInSinglePrecision);
    EXPECT_EQ(meters->state(), CreditState::None);
}

}  // namespace
