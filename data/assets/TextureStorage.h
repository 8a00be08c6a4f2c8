#pragma once

#include "data/assets/DatasStorage.h"

#include <string>

// The raw-image extension's own storage.
class TextureStorage : public DatasStorage {
public:
    std::string Name() const override { return "TextureStorage"; }
};
