/*
 * Compares and prints tween ids by the kind they hold, so the integer 1 and the text "1" differ
 * although both print alike.
 */
#include "engine/tween/Tween.h"

#include <string>

namespace engine {

bool TweenId::operator==(const TweenId& other) const {
    if (kind_ != other.kind_) return false;
    switch (kind_) {
        // Two empty ids are equal, so selection by id has to rule out None itself, as
        // TweenManager::Matches does.
        case Kind::None: return true;
        case Kind::Int: return int_ == other.int_;
        case Kind::String: return text_ == other.text_;
    }
    return false;
}

std::string TweenId::ToString() const {
    switch (kind_) {
        case Kind::None: return "";
        case Kind::Int: return std::to_string(int_);
        case Kind::String: return text_;
    }
    return "";
}

}  // namespace engine
