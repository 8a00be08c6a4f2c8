#pragma once

#include "bingo/base/BaseConfigurator.h"
#include "bingo/base/BingoProtocol.h"

#include <string>

// The bingo configuration with the per-title demo timing read from
// <current dir>/../AD/<title>/VideoConfig.xml ("Config/IdleToDemo", whole seconds).
class REDazedurConfig : public BaseConfigurator {
public:
    static constexpr const char* DemoVidioBasePath = "../AD";
    static constexpr const char* FileName = "VideoConfig.xml";

    void UpdateIdleToDemoTimeByGame(BingoProtocol::GameType gameType);
    // Reads the demo timing from one file; a missing file, bad XML or a text that is not a number
    // is logged and keeps the previous value.
    void UpdateIdleToDemoTimeFromFile(const std::string& path);
};
