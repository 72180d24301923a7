/*
 * Provides a blurred background, either from a registered camera effect or from a small blurred
 * screenshot. The effect and the last screenshot live in one global state; `RenderBlurBackground`
 * chooses the path, and only the screenshot path replaces the sprite.
 */
#include "framework/core/helpers/screenshot_helper.h"

#include "engine/core/globals.h"
#include "engine/platform/display.h"
#include "engine/render/camera.h"
#include "engine/render/textures/sprite.h"
#include "framework/core/helpers/linear_blur.h"

#include <cmath>

using namespace Engine;

namespace Orvalis::Framework::Core::Helpers::ScreenshotHelper {
namespace {

constexpr int kBackgroundWidth = 75;
constexpr int kBackgroundRadius = 2;
constexpr int kBackgroundIterations = 2;

struct State {
    Ref<ICameraBlurEffect> CameraBlur;
    std::shared_ptr<Sprite> LastSprite;
};

} // namespace

Ref<ICameraBlurEffect> CameraBlur() {
    return Global<State>().CameraBlur;
}

void SetCameraBlur(const Ref<ICameraBlurEffect>& effect) {
    Global<State>().CameraBlur = effect;
}

std::shared_ptr<Sprite> TakeScreenshot(int widthSize, int blurRadius, int blurIterations) {
    const Vector2 screen = Display::Size();
    const auto width = static_cast<float>(widthSize);
    // Truncated so that the sprite's rectangle matches the target's whole pixels: a 1920 by 1080
    // screen at width 75 gives 42.1875, hence 42.
    const float height = std::trunc(screen.y / screen.x * width);

    const auto target = std::make_shared<RenderTexture>(widthSize, static_cast<int>(height));
    Camera::Main()->Render(*target);
    // The temporary blur ends with this statement and releases its intermediate textures;
    // `blurred` keeps the result alive.
    const auto blurred =
        LinearBlur().Blur(std::make_shared<PixelTexture>(target->ReadPixels()), blurRadius, blurIterations);
    return std::make_shared<Sprite>(blurred, Rect{0, 0, width, height}, Vector2(0.5f), /*pixelsPerUnit=*/1.0f);
}

// The colour matters only to the effect; the screenshot is taken without it.
Task<bool> RenderBlurBackground(Color color) {
    if (const auto effect = CameraBlur()) {
        co_await effect->RenderBlur(color);
        co_return true;
    }
    Global<State>().LastSprite = TakeScreenshot(kBackgroundWidth, kBackgroundRadius, kBackgroundIterations);
    co_return false;
}

Ref<Sprite> LastSprite() {
    return Global<State>().LastSprite;
}

} // namespace Orvalis::Framework::Core::Helpers::ScreenshotHelper
