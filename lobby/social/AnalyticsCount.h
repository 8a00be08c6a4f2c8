#pragma once

#include "lobby/social/AnalyticsData.h"

#include <string>

// The data of the events that count one occurrence under a key. Internal to the analytics records.
AnalyticsData AnalyticsCount(const std::string& key);
