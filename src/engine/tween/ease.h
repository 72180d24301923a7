#pragma once

namespace Engine {

/// How a change is spread over its time: In starts slowly, Out ends slowly, Back overshoots.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InOutSine, InExpo, OutExpo, InBack, OutBack };

/// The share of the change that is done after the share `t` of its time. Exactly 0 up to 0, and exactly 1 from 1 on.
float ApplyEase(Ease ease, float t);

} // namespace Engine
