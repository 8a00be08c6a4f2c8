#pragma once

#include "engine/ui/Text.h"

// Setters for UI text labels.
class TextExtension {
public:
    // Empties the label's text; nothing for a null label.
    static void ClearText(engine::Text* tx) {
        if (tx) tx->SetText(std::string());
    }
};
