/*
 * Turns mesh groups and draw lists into GL calls on a current target. BeginWorld or BeginFlat
 * chooses the target, the projection and the depth test, and the draws that follow depend on them.
 * Both kinds of draw go through Apply, which picks a compiled program, fills its uniforms and
 * textures and sets blending and stencil. Programs, textures and meshes are uploaded on first use
 * and kept in mirrors, which BeginFrame sweeps. With several samples the world is drawn in a
 * separate framebuffer, and EndWorld copies it into the render texture.
 */
#include "engine/render/gl/device.h"

#include "engine/core/globals.h"
#include "engine/platform/display.h"
#include "engine/render/materials/material.h"
#include "engine/render/mesh/mesh.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <utility>

namespace Engine::Gl {
namespace {

constexpr GLuint kWindow = 0;
/// A flush lets a software renderer fill pixels on its other threads while this one prepares the next triangles. Waking
/// those threads has its price too.
constexpr int kTrianglesPerFlush = 12000;
constexpr GLint kMarked = 1;
constexpr GLuint kAllBits = 0xFF;

/// In the order of `BlendFactor`.
constexpr std::array<GLenum, 11> kBlendFactors{GL_ZERO,
                                               GL_ONE,
                                               GL_DST_COLOR,
                                               GL_SRC_COLOR,
                                               GL_ONE_MINUS_DST_COLOR,
                                               GL_SRC_ALPHA,
                                               GL_ONE_MINUS_SRC_COLOR,
                                               GL_DST_ALPHA,
                                               GL_ONE_MINUS_DST_ALPHA,
                                               GL_SRC_ALPHA_SATURATE,
                                               GL_ONE_MINUS_SRC_ALPHA};

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

void SetBlend(const BlendFactors& blend) {
    const auto factor = [](BlendFactor value) { return kBlendFactors.at(static_cast<std::size_t>(value)); };
    Switch(GL_BLEND, !blend.IsOpaque());
    // Pictures stay opaque, whatever is drawn over them.
    glBlendFuncSeparate(factor(blend.Source), factor(blend.Destination), GL_ZERO, GL_ONE);
    // Blended surfaces are still tested against depth but leave it unchanged, so they don't hide
    // what is drawn behind them later.
    glDepthMask(blend.IsOpaque());
}

void SetStencil(StencilMode mode) {
    const bool marks = mode == StencilMode::Mark;
    Switch(GL_STENCIL_TEST, mode != StencilMode::Off);
    // Marking writes 1 wherever a triangle passes the depth test and, by the colour mask below,
    // leaves the picture alone. The other mode that uses the stencil draws where that 1 is
    // missing.
    glStencilFunc(marks ? GL_ALWAYS : GL_NOTEQUAL, kMarked, kAllBits);
    glStencilOp(GL_KEEP, GL_KEEP, marks ? GL_REPLACE : GL_KEEP);
    glColorMask(!marks, !marks, !marks, !marks);
}

} // namespace

Device* Device::Find() {
    return Display::CanDraw() ? &Global<Device>() : nullptr;
}

// The white texture is shared because a mirror tells by a weak reference whether its original
// still lives. Without a shared owner it would count as expired and be uploaded again at each use.
Device::Device() : m_White(std::make_shared<PixelTexture>(Bitmap(1, 1, Pixel::From(kWhite)))) {
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    // Rows of pixels come without padding. With GL's default of 4, a one-byte-per-pixel patch 5
    // wide would be read as if its rows were 8 bytes long.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

void Device::BeginFrame() {
    m_Programs.Sweep();
    m_Textures.Sweep();
    m_Meshes.Sweep();
    m_Statistics = {};
    // Starts again together with the statistics, since DrawInstances compares the two. An old
    // count would make the difference negative and hold back the flushes.
    m_FlushedTriangles = 0;
}

void Device::BeginWorld(RenderTexture& target, int samples, const Matrix4& viewProjection, const Color& background,
                        const std::optional<PixelRect>& area) {
    const Vector2Int size(target.Width(), target.Height());
    if (samples > 1 && (!m_Multisampled || m_Multisampled->Size() != size))
        m_Multisampled.emplace(size, samples);
    SetTarget(samples > 1 ? *m_Multisampled : FramebufferOf(target));
    // Must come before Clear, whose scissor rectangle is taken from this area.
    m_Area = area;
    m_ViewProjection = viewProjection;
    glEnable(GL_DEPTH_TEST);
    Clear(background);
}

void Device::EndWorld(RenderTexture& target) {
    // Takes the area away from the device as well, so that later drawing is not limited by it.
    const std::optional<PixelRect> area = std::exchange(m_Area, std::nullopt);
    const Framebuffer& resolved = FramebufferOf(target);
    // The world was drawn straight into the texture, so there is nothing to copy.
    if (m_Target == &resolved)
        return;
    if (area)
        m_Target->CopyArea(resolved.Name(), *area);
    else
        m_Target->CopyTo(resolved.Name());
    // The copy brings colour alone and leaves the texture's framebuffer bound for drawing. Its own
    // depth and stencil took no part in the world, so old values are wiped here. The mask must be
    // on, or the depth would survive the clear.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Device::BeginFlat(RenderTexture& target, Vector2 extent) {
    m_Area.reset();
    SetTarget(FramebufferOf(target));
    m_ViewProjection = glm::ortho(0.0f, extent.x, 0.0f, extent.y);
    // For clip rectangles: a target 1920 pixels wide with an extent of 960 has 2 pixels per unit.
    m_PixelsPerUnit = Vector2(m_Target->Size()) / extent;
    // A ramp of zeros gives no fog at any distance. It stays in the globals until someone sets the
    // ramp again.
    Graphics::Globals().SetVector("_FogRamp", Vector4(0));
    glDisable(GL_DEPTH_TEST);
}

void Device::Clear(const Color& color) {
    // Scissor, colour mask and depth mask all restrict glClear, so each is put right first.
    // Without a clip, the scissor still keeps to m_Area.
    SetClip(std::nullopt);
    SetStencil(StencilMode::Off);
    glDepthMask(GL_TRUE);
    glClearColor(color.R, color.G, color.B, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Device::Copy(const RenderTexture& source, RenderTexture& target, const std::optional<PixelRect>& area) {
    if (area)
        FramebufferOf(source).CopyArea(FramebufferOf(target).Name(), *area);
    else
        FramebufferOf(source).CopyTo(FramebufferOf(target).Name());
    // The copy leaves its own framebuffers bound, so drawing is pointed back at the current
    // target, or at the window if there has been none.
    glBindFramebuffer(GL_FRAMEBUFFER, m_Target ? m_Target->Name() : kWindow);
}

void Device::Draw(std::span<const RenderQueue::MeshGroup> groups) {
    glEnable(GL_CULL_FACE);
    // Most neighbours look alike, and setting up a material costs more than drawing a small mesh.
    const RenderQueue::MeshKind* applied = nullptr;
    for (const RenderQueue::MeshGroup& group : groups) {
        const RenderQueue::MeshKind& kind = group.Kind;
        // After a failed Apply the pointer is null, so the next group tries again even with the
        // same material.
        if (!applied || applied->Look != kind.Look || applied->Distant != kind.Distant)
            applied = Apply(*kind.Look, nullptr, kind.Distant) ? &kind : nullptr;
        if (applied)
            DrawInstances(group);
    }
}

void Device::Draw(const DrawList& list) {
    if (list.Batches().empty())
        return;
    m_ListVertices.Upload(list);
    glDisable(GL_CULL_FACE);
    for (const auto& [state, first, count] : list.Batches()) {
        if (!Apply(state.Look ? *state.Look : *Material::BuiltIn(BuiltInMaterial::Sprite), state.Picture))
            continue;
        // Comes after Apply, because fetching the backdrop there copies a framebuffer and turns
        // the scissor test off.
        SetClip(state.Clip);
        // GL wants the offset in bytes: a batch that starts at index 6 starts at byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT, BufferOffset(first * sizeof(first)));
        ++m_Statistics.DrawCalls;
        m_Statistics.Triangles += static_cast<int>(count / 3);
    }
    // Later draws find the scissor back at m_Area and, through the stencil mode, colour writes
    // switched on again.
    SetClip(std::nullopt);
    SetStencil(StencilMode::Off);
}

void Device::Prepare(const Material& material, std::span<const std::string> renderTextures, const Texture& standIn) {
    m_StandInNames = renderTextures;
    m_StandIn = &standIn;
    DrawList list;
    // Triangles without area: the driver still gets ready for them.
    list.AddRect({&material}, Rect{}, Rect{}, kWhite);
    try {
        Draw(list);
    } catch (...) {
        // The names are a view of the caller's strings, so they must be dropped on this way out
        // too.
        m_StandInNames = {};
        throw;
    }
    m_StandInNames = {};
}

void Device::Show(const RenderTexture& picture) {
    const Framebuffer& source = FramebufferOf(picture);
    if (source.Size() != Display::DrawableSize()) {
        // Clear works on whatever is bound, so the window has to come first. The black remains
        // visible where the picture doesn't reach.
        glBindFramebuffer(GL_FRAMEBUFFER, kWindow);
        Clear(kBlack);
    }
    source.CopyTo(kWindow, {Display::Viewport().X, Display::Viewport().Y});
    glBindFramebuffer(GL_FRAMEBUFFER, kWindow);
}

Bitmap Device::Read(const RenderTexture& texture) {
    Bitmap pixels(texture.Width(), texture.Height());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, FramebufferOf(texture).Name());
    glReadPixels(0, 0, pixels.Width(), pixels.Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.Data());
    return pixels;
}

void Device::Finish() {
    glFinish();
}

void Device::DrawInstances(const RenderQueue::MeshGroup& group) {
    MeshGeometry& geometry = *group.Kind.Geometry;
    const auto indices = static_cast<GLsizei>(geometry.IndexCount());
    const auto instances = static_cast<GLsizei>(group.Instances.size());
    // The geometry is passed twice: as the key of the mirror and, when the mesh is new, for the
    // constructor of its vertex array.
    const VertexArray& vertices = m_Meshes.Of(geometry, geometry, m_Instances);
    vertices.Bind();
    glBindBuffer(GL_ARRAY_BUFFER, m_Instances);
    // All meshes share this one instance buffer. Their vertex arrays refer to it by name, so new
    // contents are enough and no attribute has to be set again.
    FillBuffer(GL_ARRAY_BUFFER, group.Instances, GL_STREAM_DRAW);
    // Mirroring reverses the order of a triangle's corners, so the front face changes with it.
    // Otherwise culling would remove the wrong side.
    glFrontFace(group.Kind.Mirrored ? GL_CCW : GL_CW);
    glDrawElementsInstanced(GL_TRIANGLES, indices, vertices.IndexType(), nullptr, instances);
    ++m_Statistics.DrawCalls;
    // 300 indices and 20 instances count as 100 * 20 = 2000 triangles.
    m_Statistics.Triangles += indices / 3 * instances;
    if (m_Statistics.Triangles - m_FlushedTriangles > kTrianglesPerFlush) {
        glFlush();
        m_FlushedTriangles = m_Statistics.Triangles;
    }
}

const Framebuffer& Device::FramebufferOf(const RenderTexture& texture) {
    return m_Textures.Of(texture).Target(texture);
}

void Device::SetTarget(const Framebuffer& target) {
    m_Target = &target;
    glBindFramebuffer(GL_FRAMEBUFFER, target.Name());
    glViewport(0, 0, target.Size().x, target.Size().y);
    Graphics::Globals().SetVector("_TargetSize", {target.Size(), 0, 0});
}

// Limits drawing to the part that the clip and m_Area have in common, or switches the scissor test
// off when there is neither. The clip is in units of BeginFlat's extent, the area in pixels.
void Device::SetClip(const std::optional<Rect>& clip) const {
    Switch(GL_SCISSOR_TEST, clip || m_Area);
    if (!clip && !m_Area)
        return;
    const auto toPixels = [&](Vector2 point) {
        // Edges are rounded rather than sizes, so two clips that touch share the same pixel edge.
        // At 2 pixels per unit, 10.3 becomes 21.
        return Vector2Int(glm::clamp(glm::round(point * m_PixelsPerUnit), Vector2(0), Vector2(m_Target->Size())));
    };
    Vector2Int min = clip ? toPixels(clip->Min()) : Vector2Int(0);
    Vector2Int max = clip ? toPixels(clip->Max()) : m_Target->Size();
    if (m_Area) {
        min = glm::max(min, Vector2Int(m_Area->X, m_Area->Y));
        max = glm::min(max, Vector2Int(m_Area->X + m_Area->Width, m_Area->Y + m_Area->Height));
    }
    // Clip and area may not overlap at all. GL refuses a negative size and would keep the previous
    // rectangle, while zero draws nothing.
    const Vector2Int size = glm::max(max - min, 0);
    glScissor(min.x, min.y, size.x, size.y);
}

bool Device::Apply(const Material& material, const Texture* mainTexture, bool distant) {
    const Shader* shader = material.GetShader().Get();
    if (!shader)
        return false;
    std::vector<std::string> keywords = material.Keywords();
    if (distant && shader->HasDistantVariant())
        keywords.emplace_back(Shader::kDistantKeyword);
    // Each set of keywords has its own program, compiled when first asked for. One that failed
    // stays in the map as unusable, so its errors aren't logged again at every draw.
    const Program& program = m_Programs.Of(*shader).try_emplace(keywords, *shader, keywords).first->second;
    if (!program.IsUsable())
        return false;

    program.Use();
    GLint unit = 0;
    for (const Program::Uniform& uniform : program.Uniforms()) {
        if (uniform.Type != GL_SAMPLER_2D) {
            SetNumbers(uniform, material);
            continue;
        }
        // Bind works on the active unit, so this comes first. TextureFor may bind another texture
        // to the unit while it prepares the backdrop, hence the final Bind comes after it.
        glActiveTexture(GL_TEXTURE0 + unit);
        glUniform1i(uniform.Location, unit++);
        const Texture& texture = TextureFor(uniform.Name, material, mainTexture);
        m_Textures.Of(texture).Bind(texture, VectorTexture::Density());
    }
    SetBlend(material.Blend());
    SetStencil(material.Stencil());
    return true;
}

void Device::SetNumbers(const Program::Uniform& uniform, const Material& material) const {
    // The material's value wins over the global one, and the shader's default fills in when both
    // are missing.
    std::optional<Vector4> found = material.FindNumbers(uniform.Name);
    if (!found)
        found = Graphics::Globals().FindNumbers(uniform.Name);
    const Vector4 value = found ? *found : material.GetShader()->Defaults().GetVector(uniform.Name);

    switch (uniform.Type) {
    case GL_FLOAT:
        return glUniform1f(uniform.Location, value.x);
    case GL_FLOAT_VEC2:
        return glUniform2fv(uniform.Location, 1, glm::value_ptr(value));
    case GL_FLOAT_VEC3:
        return glUniform3fv(uniform.Location, 1, glm::value_ptr(value));
    case GL_FLOAT_VEC4:
        return glUniform4fv(uniform.Location, 1, glm::value_ptr(value));
    case GL_FLOAT_MAT4: // `_ViewProjection` is the only matrix.
        return glUniformMatrix4fv(uniform.Location, 1, GL_FALSE, glm::value_ptr(m_ViewProjection));
    default:
        return glUniform1i(uniform.Location, RoundToInt(value.x));
    }
}

const Texture& Device::TextureFor(const std::string& name, const Material& material, const Texture* mainTexture) {
    if (std::ranges::find(m_StandInNames, name) != m_StandInNames.end())
        return *m_StandIn;
    if (mainTexture && name == "_MainTex")
        return *mainTexture;
    if (name == "_Backdrop")
        return CopyBackdrop();
    if (const Ref<Texture> own = material.GetTexture(name))
        return *own;
    const Ref<Texture> global = Graphics::Globals().GetTexture(name);
    // White leaves whatever the shader multiplies it with unchanged.
    return global ? *global : *m_White;
}

// A shader can't reliably read the picture it is drawing into, so it gets a copy of what has been
// drawn so far. The copy is made anew at each call, and its texture is replaced when the target's
// size changes.
const Texture& Device::CopyBackdrop() {
    const Vector2Int size = m_Target->Size();
    if (!m_Backdrop || m_Backdrop->Width() != size.x || m_Backdrop->Height() != size.y)
        m_Backdrop = std::make_shared<RenderTexture>(size.x, size.y);
    m_Target->CopyTo(FramebufferOf(*m_Backdrop).Name());
    // The copy left the backdrop bound for drawing. The current draw still has to go to the
    // target.
    SetTarget(*m_Target);
    return *m_Backdrop;
}

} // namespace Engine::Gl
