/*
 * Draws the current movie texture into a rectangle given as fractions of the screen, recomputed on
 * every OnGUI so that it follows a change of screen size.
 */
#include "bingo/common/client/views/ScreenMovie.h"

#include "engine/device/Screen.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/GUI.h"

#include <algorithm>

using namespace engine;

ENGINE_TYPE(Korvane::Bingo::Client::ScreenMovie, "Korvane.Bingo.Client.ScreenMovie") {
    using C = Korvane::Bingo::Client::ScreenMovie;
    type.Base<Korvane::Bingo::Client::FullScreenMovie>()
        .Field("_x", &C::_x)
        .Field("_y", &C::_y)
        .Field("_width", &C::_width)
        .Field("_height", &C::_height);
}

namespace Korvane::Bingo::Client {

void ScreenMovie::OnGUI() {
    // The clamped values are written back to the fields, so an _x of 1.5 stays 1 afterwards.
    for (float* fraction : {&_x, &_y, &_width, &_height}) *fraction = std::clamp(*fraction, 0.0f, 1.0f);
    if (!MovieInstance()) return;
    std::shared_ptr<Texture2D> texture = OutputTexture();
    if (!texture) return;

    const float width = static_cast<float>(Screen::width()), height = static_cast<float>(Screen::height());
    // GUI depth is shared state, so the previous value is put back after drawing.
    const int32_t previousDepth = GUI::depth();
    GUI::SetDepth(_depth);
    GUI::DrawTexture(Rect{_x * (width - 1), _y * (height - 1), _width * width, _height * height}, std::move(texture),
                     _scaleMode, _alphaBlend);
    GUI::SetDepth(previousDepth);
}

}  // namespace Korvane::Bingo::Client
