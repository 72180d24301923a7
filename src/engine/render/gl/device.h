#pragma once

#include "engine/platform/display.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl/mirror.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/resources.h"
#include "engine/render/graphics.h"
#include "engine/render/render_queue.h"
#include "engine/render/textures/texture.h"

#include <map>
#include <memory>
#include <optional>
#include <span>

namespace Engine::Gl {

/// The one place that draws. Private to the rendering module.
class Device {
public:
    /// Null while there is no GL context.
    static Device* Find();

    Device();

    /// Frees the copies of what no longer exists, and starts the statistics afresh.
    void BeginFrame();
    const DrawStatistics& Statistics() const { return m_Statistics; }

    /// What follows is drawn in depth, on a cleared picture that reaches `target` with `EndWorld`. With an `area`, in
    /// real pixels of the target, only that part is cleared, drawn and changed.
    void BeginWorld(RenderTexture& target, int samples, const Matrix4& viewProjection, const Color& background,
                    const std::optional<PixelRect>& area = std::nullopt);
    void EndWorld(RenderTexture& target);
    /// What follows is drawn over `target`, in coordinates that run from zero to `extent`.
    void BeginFlat(RenderTexture& target, Vector2 extent);

    void Clear(const Color& color);
    /// Copies one render texture over another of the same size, or only that area of it.
    void Copy(const RenderTexture& source, RenderTexture& target, const std::optional<PixelRect>& area = std::nullopt);
    /// Keeps what follows `BeginFlat` within that area of the target, in real pixels.
    void LimitTo(const std::optional<PixelRect>& area) { m_Area = area; }
    void Draw(std::span<const RenderQueue::MeshGroup> groups);
    void Draw(const DrawList& list);

    /// Draws nothing with that material, so that the driver gets ready for it, with `standIn` for `renderTextures`.
    void Prepare(const Material& material, std::span<const std::string> renderTextures, const Texture& standIn);

    /// Puts the picture into the window's viewport, with black beside it.
    void Show(const RenderTexture& picture);
    Bitmap Read(const RenderTexture& texture);
    void Finish();

private:
    using Variants = std::map<std::vector<std::string>, Program>;

    void DrawInstances(const RenderQueue::MeshGroup& group);
    const Framebuffer& FramebufferOf(const RenderTexture& texture);
    void SetTarget(const Framebuffer& target);
    void SetClip(const std::optional<Rect>& clip) const;

    /// False when the material has no usable shader.
    bool Apply(const Material& material, const Texture* mainTexture, bool distant = false);
    void SetNumbers(const Program::Uniform& uniform, const Material& material) const;
    const Texture& TextureFor(const std::string& name, const Material& material, const Texture* mainTexture);
    const Texture& CopyBackdrop();

    Mirror<Variants> m_Programs;
    Mirror<UploadedTexture> m_Textures;
    Mirror<VertexArray> m_Meshes;
    BufferHandle m_Instances;
    VertexArray m_ListVertices;
    std::shared_ptr<Texture> m_White;
    std::shared_ptr<RenderTexture> m_Backdrop;
    std::optional<Framebuffer> m_Multisampled;

    const Framebuffer* m_Target = nullptr;
    /// The part of the target that the world is drawn in; all of it when empty.
    std::optional<PixelRect> m_Area;
    Matrix4 m_ViewProjection;
    Vector2 m_PixelsPerUnit{1};
    DrawStatistics m_Statistics;
    int m_FlushedTriangles = 0;
    /// What `Prepare` puts in place of the textures of those names.
    std::span<const std::string> m_StandInNames;
    const Texture* m_StandIn = nullptr;
};

} // namespace Engine::Gl
