#include "bingo/common/client/GameState.h"

#include "engine/reflect/TypeBuilder.h"

using Korvane::Bingo::Client::GameState;

// The machine and the states log states by these names.
ENGINE_ENUM(GameState, "Korvane.Bingo.Client.GameState",
            {{0, "None"},
             {1, "Init"},
             {2, "Idle"},
             {3, "SelectDenom"},
             {4, "RoundStart"},
             {5, "StartDealingBall"},
             {6, "DealingBall"},
             {7, "FinishDealingBall"},
             {8, "PlayExtraBall"},
             {9, "WaitingForChooseWildBall"},
             {10, "FinishExtraBall"},
             {11, "Settlement"},
             {12, "RoundEnd"},
             {13, "Demo"},
             {14, "HitJackPot"},
             {15, "BonusEnter"},
             {100, "BonusIdle"},
             {101, "BonusDesc"},
             {102, "BonusPlay"},
             {103, "BonusFinish"},
             {104, "MiniGameEnter"},
             {105, "MiniGameExit"}});
