#pragma once

#include "data/models/IGameDatas.h"

namespace Common::Data {

// An empty record.
class LoadingData : public IGameDatas {
public:
    void Clear() override {}
};

}  // namespace Common::Data
