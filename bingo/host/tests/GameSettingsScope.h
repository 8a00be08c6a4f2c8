/*
 * Saves a set of static game settings on construction and writes them back on destruction, so a
 * test may change them and still leave them as found, even when it returns early.
 */
#pragma once

#include "data/models/CSGameConfig.h"

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace hosttest {

// The lobby's server game settings that the host reads, put back as they were when it goes.
class GameSettingsScope {
public:
    using Config = Common::Data::CSGameConfig;
    GameSettingsScope()
        : rtp_(Config::GameRtp),
          values_{Config::NewBieLuckyLevel, Config::NewBieLuckyBouns, Config::LuclyWildStart, Config::LuclyWildEnd,
                  Config::NormalWildStart,  Config::NormalWildEnd,    Config::CouponMultiple} {}
    ~GameSettingsScope() {
        Config::GameRtp = rtp_;
        // Must list the settings in the constructor's order, since values are matched by index
        // alone; another setting also needs a larger values_.
        int32_t* fields[] = {&Config::NewBieLuckyLevel, &Config::NewBieLuckyBouns, &Config::LuclyWildStart,
                             &Config::LuclyWildEnd,     &Config::NormalWildStart,  &Config::NormalWildEnd,
                             &Config::CouponMultiple};
        for (size_t i = 0; i < std::size(fields); ++i) *fields[i] = values_[i];
    }
    // A copy would write the saved values back a second time.
    GameSettingsScope(const GameSettingsScope&) = delete;
    GameSettingsScope& operator=(const GameSettingsScope&) = delete;

private:
    decltype(Config::GameRtp) rtp_;
    int32_t values_[7];
};

}  // namespace hosttest
