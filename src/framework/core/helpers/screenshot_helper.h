#pragma once

#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "engine/math/color.h"

#include <memory>

namespace Engine {
class Sprite;
}

namespace Orvalis::Framework::Core {

class ICameraBlurEffect {
public:
    virtual ~ICameraBlurEffect() = default;

    virtual Engine::Task<> RenderBlur(Engine::Color color) = 0;
};

namespace Helpers::ScreenshotHelper {

/// The effect that the application prefers to a blurred screenshot, if any.
Engine::Ref<ICameraBlurEffect> CameraBlur();
void SetCameraBlur(const Engine::Ref<ICameraBlurEffect>& effect);

/// The main camera's view, `widthSize` pixels wide in the screen's shape, and blurred.
std::shared_ptr<Engine::Sprite> TakeScreenshot(int widthSize, int blurRadius, int blurIterations);

/// True if the camera's effect drew the background. Otherwise `LastSprite` is a new one, and the one before is gone.
Engine::Task<bool> RenderBlurBackground(Engine::Color color);
Engine::Ref<Engine::Sprite> LastSprite();

} // namespace Helpers::ScreenshotHelper
} // namespace Orvalis::Framework::Core
