#pragma once

#include "engine/core/ref.h"
#include "engine/math/rect.h"
#include "framework/visuals/namespaces.h"

#include <string>

namespace Engine {
class Image;
class RawImage;
class SpriteRenderer;
class Texture;
} // namespace Engine

namespace Orvalis::Framework::Visuals::TextureHelper {

inline const Engine::Vector4 kWholeTexture{0, 0, 1, 1};

bool IsSubTexture(const Engine::Image& image);
bool IsSubTexture(const Engine::SpriteRenderer& renderer);
bool IsSubTexture(const Engine::RawImage& image);

/// Where the sprite lies in its texture, from 0 to 1. Without a sprite or a texture, that is all of it.
Engine::Rect GetUVInAtlas(const Engine::Image& image);
Engine::Rect GetUVInAtlas(const Engine::SpriteRenderer& renderer);

Engine::Vector4 GetUvInAtlasVector4(const Engine::Image& image);
Engine::Vector4 GetUvInAtlasVector4(const Engine::SpriteRenderer& renderer);
Engine::Vector4 GetUvInAtlasVector4(const Engine::RawImage& image);

/// One of the effects' built-in textures, set to repeat; empty when there is none of that name.
Engine::Ref<Engine::Texture> LoadRepeating(const std::string& name);

} // namespace Orvalis::Framework::Visuals::TextureHelper
