#pragma once

#include "engine/math/math.h"
#include "engine/platform/display.h"
#include "engine/render/gl/handle.h"

#include <optional>

namespace Engine {
class CoverageTexture;
class DrawList;
class Texture;
struct MeshGeometry;
} // namespace Engine

namespace Engine::Gl {

/// Somewhere to draw, with depth and stencil.
class Framebuffer {
public:
    /// Draws into a texture of that size.
    Framebuffer(Vector2Int size, const TextureHandle& texture);
    /// Draws into multisampled storage of its own.
    Framebuffer(Vector2Int size, int samples);

    GLuint Name() const { return m_Name; }
    Vector2Int Size() const { return m_Size; }
    /// Copies the colours to a framebuffer, with their bottom left corner at `offset`.
    void CopyTo(GLuint target, Vector2Int offset = {0, 0}) const;
    /// Copies the colours of that area to the same place of a framebuffer of the same size.
    void CopyArea(GLuint target, const PixelRect& area) const;

private:
    void Attach(const RenderbufferHandle& storage, GLenum attachment, GLenum format, int samples) const;

    Vector2Int m_Size;
    FramebufferHandle m_Name;
    RenderbufferHandle m_Color;
    RenderbufferHandle m_DepthStencil;
};

class UploadedTexture {
public:
    /// Binds it to the active unit, after uploading whatever has changed.
    void Bind(const Texture& texture, float density);
    /// For a render texture.
    const Framebuffer& Target(const Texture& texture);

private:
    void Upload(const Texture& texture, float density);
    void UploadNewPatches(const CoverageTexture& texture);

    TextureHandle m_Name; ///< Renewed by an upload for another density.
    std::optional<Framebuffer> m_Target;
    // What has been uploaded; empty at first.
    std::optional<float> m_Density;
    std::optional<std::size_t> m_Patches;
    bool m_Repeats = false;
};

/// Vertices and indices, laid out for Shaders/Include/Surface or Shaders/Include/Sprite.
class VertexArray {
public:
    /// For draw lists; empty until `Upload`.
    VertexArray();
    /// A mesh whose `MeshInstance`s come from that buffer. The geometry's arrays are released: this copy is drawn.
    VertexArray(MeshGeometry& geometry, const BufferHandle& instances);

    void Bind() const { glBindVertexArray(m_Name); }
    void Upload(const DrawList& list) const;
    /// GL_UNSIGNED_SHORT or GL_UNSIGNED_INT.
    GLenum IndexType() const { return m_IndexType; }

private:
    void BindAll() const;

    VertexArrayHandle m_Name;
    BufferHandle m_Vertices;
    BufferHandle m_Indices;
    GLenum m_IndexType = GL_UNSIGNED_INT;
};

/// Replaces the content of the buffer bound to `target`.
template <class Elements>
void FillBuffer(GLenum target, const Elements& elements, GLenum usage) {
    glBufferData(target, static_cast<GLsizeiptr>(elements.size() * sizeof(*elements.data())), elements.data(), usage);
}

/// GL takes an offset into a bound buffer in the shape of a pointer.
inline const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

} // namespace Engine::Gl
