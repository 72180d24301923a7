#pragma once

#include "engine/math/color.h"
#include "engine/platform/window.h"
#include "engine/render/graphics.h"
#include "engine/render/textures/bitmap.h"
#include "support/engine_test.h"

#include <fmt/format.h>

#include <ostream>
#include <string_view>

namespace Engine {

inline void PrintTo(const Pixel& pixel, std::ostream* out) {
    *out << fmt::format("#{:02X}{:02X}{:02X}{:02X}", pixel.R, pixel.G, pixel.B, pixel.A);
}

} // namespace Engine

namespace Testing {

/// Matches a pixel whose red, green and blue each lie within `tolerance` of a colour such as "#FF8000".
inline auto IsColor(std::string_view color, int tolerance = 3) {
    const Engine::Pixel wanted = Engine::Pixel::From(Engine::Color::Parse(color).value());
    const auto channel = [&](int value) {
        return ::testing::AllOf(::testing::Ge(value - tolerance), ::testing::Le(value + tolerance));
    };
    return ::testing::AllOf(::testing::Field("R", &Engine::Pixel::R, channel(wanted.R)),
                            ::testing::Field("G", &Engine::Pixel::G, channel(wanted.G)),
                            ::testing::Field("B", &Engine::Pixel::B, channel(wanted.B)));
}

/// An application that really draws, into memory. Frames are drawn only when a picture is asked for.
class DrawingTest : public EngineTest {
protected:
    explicit DrawingTest(const Engine::DisplaySettings& screen = {}) : m_Window({.Screen = screen, .Offscreen = true}) {
        Engine::Graphics::SetDrawsEveryFrame(false);
    }

    /// Steps one frame and returns its picture; (0, 0) is the bottom left.
    Engine::Bitmap Picture() {
        Step();
        return Engine::Graphics::Screenshot();
    }

private:
    Engine::Window m_Window;
};

} // namespace Testing
