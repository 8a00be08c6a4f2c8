#pragma once

#include "engine/sdk/IAnalytics.h"

using AnalyticsData = engine::sdk::AnalyticsParameters;
