#pragma once

namespace Engine {

/// Installs every module. The Application does this when it starts.
void InstallModules();

// Each of these adds one module's types, importers and frame steps, and is defined in `<module>/<module>_module.cpp`.
void InstallScene();
void InstallPlatform();
void InstallInput();
void InstallPhysics();
void InstallRender();
void InstallText();
void InstallParticles();
void InstallTween();
void InstallAnimation();
void InstallCamera();
void InstallUi();
void InstallAudio();

} // namespace Engine
