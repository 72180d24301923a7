/*
 * Chooses the banner's height and its pixel scale from the display's density and height.
 */
#include "outside/ads/ad_mediation.h"

#include "engine/platform/display.h"

#include <cmath>

using namespace Engine;

namespace Outside {
namespace {

constexpr float kPointsPerInch = 160;
constexpr int kLowScreenPoints = 720;
constexpr int kLowBannerPoints = 50;
constexpr int kTallBannerPoints = 90;

} // namespace

BannerSize BannerSize::ForDisplay() {
    // At 400 dpi the quotient is 2.5 and the scale 2, so only a screen of more than 1440 pixels
    // gets the tall banner.
    const int scale = static_cast<int>(std::lrint(Display::Dpi() / kPointsPerInch)); // halves go to the even side
    return {Display::Height() > kLowScreenPoints * scale ? kTallBannerPoints : kLowBannerPoints, scale};
}

} // namespace Outside
