#pragma once

namespace Bench {

/// The engine alone: an empty frame, and a scene of 100 figures with props, confetti and a dialog.
void AddCrowdBenchmarks();
/// Opens that scene in a window.
void ShowCrowd();

} // namespace Bench
