/*
 * Names the event after the store where the rewards were redeemed and counts one redemption,
 * without saying which rewards.
 */
#include "lobby/social/AnalyticsRedeemGameRewards.h"

#include "core/extensions/StringExtension.h"
#include "lobby/social/AnalyticsCount.h"

std::string AnalyticsRedeemGameRewards::EventName() const {
    return StringExtension::ExCombineString("[RedeemGameRewards]:{1}", StoreName);
}
AnalyticsData AnalyticsRedeemGameRewards::EventData() const { return AnalyticsCount("Count"); }
