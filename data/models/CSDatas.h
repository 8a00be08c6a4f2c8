#pragma once

#include "data/GameDatasManager.h"

namespace Common::Data {

// Registers the lobby's nine data records, once, at start-up.
class CSDatas : public GameDatasManager {
public:
    static void ExInitialize();
};

}  // namespace Common::Data
