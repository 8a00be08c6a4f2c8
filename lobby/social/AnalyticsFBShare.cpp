/*
 * Names a share by its type and gives it a count of 1; the game's name is used for an unlock only.
 */
#include "lobby/social/AnalyticsFBShare.h"

#include "core/extensions/StringExtension.h"
#include "lobby/social/AnalyticsCount.h"

// A new share type needs a case here and a place in the condition of EventData, or it goes out
// unnamed and empty.
std::string AnalyticsFBShare::EventName() const {
    switch (Type) {
        case ShareType::LEVEL: return "[FBShare-Level]";
        case ShareType::UNLOCK: return StringExtension::ExCombineString("[FBShare-UnLock]:{1}", GameName);
    }
    return {};
}
AnalyticsData AnalyticsFBShare::EventData() const {
    return Type == ShareType::LEVEL || Type == ShareType::UNLOCK ? AnalyticsCount("Count") : AnalyticsData();
}
