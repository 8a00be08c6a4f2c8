#include "bingo/common/client/ButtonMessage.h"

#include "engine/reflect/TypeBuilder.h"

// The cabinet's inputs travel as "Action" messages; their names show in logs.
ENGINE_ENUM(Korvane::Bingo::Client::InputAction, "Korvane.Bingo.Client.InputAction",
            {{0, "CashOut"},
             {1, "Service"},
             {2, "Play"},
             {3, "ExtraBall"},
             {4, "OpenCard"},
             {5, "ChangeNumber"},
             {6, "Mute"},
             {7, "Bet"},
             {8, "BallyDoorSensor"},
             {9, "AcceptorDoorSensor"},
             {10, "StackerDoorSensor"},
             {11, "AddCredit"},
             {12, "HistoryRequest"},
             {13, "BuyExtraBall"},
             {14, "CancelExtraBall"}});
