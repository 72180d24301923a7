/*
 * Keeps the GL side of framebuffers, textures and vertex data. Framebuffers own their depth and
 * stencil and draw into a given texture or into multisampled storage of their own. Uploaded
 * textures fill themselves when bound, whole or patch by patch, and make a framebuffer on first
 * demand. Vertex arrays describe either the changing vertices of a draw list or a fixed mesh with
 * a buffer of instances. Many of these calls act on whatever is bound at the time, so the order of
 * binding matters throughout.
 */
#include "engine/render/gl/resources.h"

#include "engine/core/log.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh/mesh.h"
#include "engine/render/render_queue.h"
#include "engine/render/textures/texture.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace Engine::Gl {
namespace {

/// Gives out the attribute locations in the order in which the shaders declare them.
class AttributeList {
public:
    template <class Vertex>
    void Add(int components, GLenum type, std::size_t offset, GLuint divisor = 0) {
        glEnableVertexAttribArray(m_Location);
        // Types other than float are normalised, so a byte of 255 reaches the shader as 1.0. The
        // call also records the buffer now bound to GL_ARRAY_BUFFER as the source of this
        // attribute.
        glVertexAttribPointer(m_Location, components, type, type != GL_FLOAT, sizeof(Vertex), BufferOffset(offset));
        glVertexAttribDivisor(m_Location++, divisor);
    }

private:
    GLuint m_Location = 0;
};

void SetWrap(bool repeats) {
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

} // namespace

Framebuffer::Framebuffer(Vector2Int size, const TextureHandle& texture) : m_Size(size) {
    // Attach leaves this framebuffer bound, which the next call relies on. Zero samples means
    // ordinary storage, to match the texture.
    Attach(m_DepthStencil, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

Framebuffer::Framebuffer(Vector2Int size, int samples) : m_Size(size) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // GL refuses more samples than the driver offers, so a request for 8 becomes 4 where 4 is the
    // most. Colour and depth must have the same number to form a complete framebuffer.
    Attach(m_DepthStencil, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, std::min(samples, most));
    Attach(m_Color, GL_COLOR_ATTACHMENT0, GL_RGBA8, std::min(samples, most));
}

void Framebuffer::CopyTo(GLuint target, Vector2Int offset) const {
    const Vector2Int end = offset + m_Size;
    // A blit obeys the scissor test, so a leftover clip would cut the picture. The test stays off
    // afterwards and both bindings stay changed. Callers have to restore what they need.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Name);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    glBlitFramebuffer(0, 0, m_Size.x, m_Size.y, offset.x, offset.y, end.x, end.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Framebuffer::CopyArea(GLuint target, const PixelRect& area) const {
    const int right = area.X + area.Width;
    const int top = area.Y + area.Height;
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Name);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    // Source and destination are the same rectangle, as GL ES demands when the source is
    // multisampled.
    glBlitFramebuffer(area.X, area.Y, right, top, area.X, area.Y, right, top, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Framebuffer::Attach(const RenderbufferHandle& storage, GLenum attachment, GLenum format, int samples) const {
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, m_Size.x, m_Size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Name);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
}

void UploadedTexture::Bind(const Texture& texture, float density) {
    glBindTexture(GL_TEXTURE_2D, m_Name);
    if (const auto* coverage = dynamic_cast<const CoverageTexture*>(&texture))
        UploadNewPatches(*coverage);
    else if (!m_Density || (density != m_Density && texture.FollowsDensity()))
        Upload(texture, density);
    // Wrapping belongs to the texture object, so it is set again just when the wish has changed
    // since the last bind.
    if (std::exchange(m_Repeats, texture.Repeats()) != texture.Repeats())
        SetWrap(m_Repeats);
}

const Framebuffer& UploadedTexture::Target(const Texture& texture) {
    if (!m_Target) {
        // The first bind gives the texture its storage, which the framebuffer needs before it can
        // draw into it.
        Bind(texture, 1);
        m_Target.emplace(Vector2Int(texture.Width(), texture.Height()), m_Name);
    }
    return *m_Target;
}

void UploadedTexture::Upload(const Texture& texture, float density) {
    // The driver keeps all of a texture's storage while any of its levels is left, and a drawing for another density
    // may have fewer levels: the end of a longer chain would hold the whole of it. So new levels get a new texture.
    if (std::exchange(m_Density, density)) {
        m_Name.Renew();
        glBindTexture(GL_TEXTURE_2D, m_Name);
    }
    std::vector<Bitmap> levels;
    RunLogged(texture.Name(), [&] { levels = texture.Levels(density); });

    const auto store = [](int level, int width, int height, const Pixel* pixels) {
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    };
    // Without levels the texture still gets storage of its full size, with undefined contents, for
    // instance to be drawn into.
    if (levels.empty())
        store(0, texture.Width(), texture.Height(), nullptr);
    for (int level = 0; level < std::ssize(levels); ++level)
        store(level, levels[level].Width(), levels[level].Height(), levels[level].Data());

    // Blending two mipmaps would double the cost of every interface pixel under software rendering.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels.size() > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    SetWrap(m_Repeats);
}

void UploadedTexture::UploadNewPatches(const CoverageTexture& texture) {
    if (!m_Patches) {
        // Starts from zeros because storage made without data has undefined contents, which would
        // show between the patches.
        const std::vector<std::uint8_t> clear(static_cast<std::size_t>(texture.Width()) * texture.Height());
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.Width(), texture.Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                     clear.data());
        // The texture holds one byte per pixel. Swizzling makes the shader see white with the
        // coverage as alpha, so it needs no special case for such textures.
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        SetWrap(m_Repeats);
    }
    // Goes on where the last upload stopped: with 5 patches uploaded and 7 in the list, numbers 5
    // and 6 follow. This relies on patches being added at the end and never removed.
    for (const auto& [corner, size, coverage] : texture.Patches().subspan(m_Patches.value_or(0)))
        glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, GL_RED, GL_UNSIGNED_BYTE,
                        coverage.data());
    m_Patches = texture.Patches().size();
}

// The attributes refer to the buffer by name, so Upload can refill it for each list without
// describing them again.
VertexArray::VertexArray() {
    BindAll();
    AttributeList attributes;
    attributes.Add<DrawVertex>(3, GL_FLOAT, offsetof(DrawVertex, Position));
    attributes.Add<DrawVertex>(2, GL_FLOAT, offsetof(DrawVertex, Uv));
    attributes.Add<DrawVertex>(4, GL_FLOAT, offsetof(DrawVertex, Tint));
}

VertexArray::VertexArray(MeshGeometry& geometry, const BufferHandle& instances) {
    BindAll();
    FillBuffer(GL_ARRAY_BUFFER, geometry.Vertices, GL_STATIC_DRAW);
    // Most meshes have few enough vertices for half the bytes per index.
    if (geometry.Vertices.size() <= std::numeric_limits<std::uint16_t>::max()) {
        m_IndexType = GL_UNSIGNED_SHORT;
        FillBuffer(GL_ELEMENT_ARRAY_BUFFER,
                   std::vector<std::uint16_t>(geometry.Indices.begin(), geometry.Indices.end()), GL_STATIC_DRAW);
    } else {
        FillBuffer(GL_ELEMENT_ARRAY_BUFFER, geometry.Indices, GL_STATIC_DRAW);
    }
    // Comes after both uploads, which read the vertices and indices.
    geometry.Release();
    AttributeList attributes;
    attributes.Add<MeshVertex>(3, GL_FLOAT, offsetof(MeshVertex, Position));
    attributes.Add<MeshVertex>(3, GL_FLOAT, offsetof(MeshVertex, Normal));
    attributes.Add<MeshVertex>(4, GL_UNSIGNED_BYTE, offsetof(MeshVertex, Albedo));
    attributes.Add<MeshVertex>(4, GL_UNSIGNED_BYTE, offsetof(MeshVertex, Finish));

    // The attributes that follow take their data from the instance buffer, while those above keep
    // the mesh's own.
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    for (int column = 0; column < glm::mat4x3::length(); ++column)
        attributes.Add<MeshInstance>(3, GL_FLOAT, offsetof(MeshInstance, Model) + column * sizeof(Vector3), 1);
    attributes.Add<MeshInstance>(4, GL_FLOAT, offsetof(MeshInstance, Tint), 1);
}

void VertexArray::Upload(const DrawList& list) const {
    // Leaves the vertex array bound, and the draw calls for the list depend on that.
    BindAll();
    FillBuffer(GL_ARRAY_BUFFER, list.Vertices(), GL_STREAM_DRAW);
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, list.Indices(), GL_STREAM_DRAW);
}

void VertexArray::BindAll() const {
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, m_Vertices);
    // The index buffer's binding is part of the vertex array, so the array has to be bound before
    // it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_Indices);
}

} // namespace Engine::Gl
