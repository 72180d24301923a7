#include "engine/render/textures/texture.h"

#include "engine/core/globals.h"
#include "engine/platform/display.h"
#include "engine/render/gl/device.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <stop_token>
#include <system_error>
#include <thread>
#include <utility>

namespace Engine {
namespace {

/// Drawings up to this size get twice the pixels, so that they stay sharp when a layout or a tween enlarges them.
constexpr int kLargestOversampled = 256;
constexpr float kMostPixels = 4096;

/// One thread that rasterises drawings in the order asked, while the main thread loads and draws. It is stopped with
/// the application; what it has not reached by then is rasterised where it is drawn.
class Rasteriser {
public:
    using Job = std::packaged_task<std::vector<Bitmap>()>;

    /// A system that cannot start one more thread, short of memory or of threads, is no place to go on: the drawing
    /// library's own threads would stall the first frame.
    Rasteriser() {
        try {
            m_Worker = std::jthread([this](const std::stop_token& stop) { Work(stop); });
        } catch (const std::system_error& error) {
            throw std::runtime_error(fmt::format(
                "The thread that draws pictures cannot start, for want of memory or of threads: {}", error.what()));
        }
    }

    std::future<std::vector<Bitmap>> Add(Job job) {
        std::future<std::vector<Bitmap>> result = job.get_future();
        {
            const std::scoped_lock lock(m_Mutex);
            m_Jobs.push_back(std::move(job));
        }
        m_Added.notify_one();
        return result;
    }

private:
    void Work(const std::stop_token& stop) {
        while (true) {
            Job job;
            {
                std::unique_lock lock(m_Mutex);
                // A stop leaves the jobs that are left: they break their promises, and their textures rasterise
                // themselves if they are ever drawn.
                if (!m_Added.wait(lock, stop, [&] { return !m_Jobs.empty(); }) || stop.stop_requested())
                    return;
                job = std::move(m_Jobs.front());
                m_Jobs.pop_front();
            }
            job();
        }
    }

    std::mutex m_Mutex;
    std::condition_variable_any m_Added;
    std::deque<Job> m_Jobs;
    // Last, so that it stops before the rest goes.
    std::jthread m_Worker;
};

std::vector<Bitmap> WithMipmaps(Bitmap full) {
    std::vector<Bitmap> levels;
    levels.push_back(std::move(full));
    levels.back().BleedEdges();
    while (levels.back().Width() > 1 || levels.back().Height() > 1) {
        levels.push_back(levels.back().Halved());
        levels.back().BleedEdges();
    }
    return levels;
}

} // namespace

PixelTexture::PixelTexture(Bitmap pixels) : Texture(pixels.Width(), pixels.Height()), m_Pixels(std::move(pixels)) {}

std::vector<Bitmap> PixelTexture::Levels(float) const {
    return {m_Pixels};
}

VectorTexture::VectorTexture(std::string svg, int width, int height) : Texture(width, height), m_Svg(std::move(svg)) {}

float VectorTexture::Density() {
    constexpr float kDesignWidth = 540;
    constexpr float kStepsPerUnit = 4;
    return std::max(std::ceil(static_cast<float>(Display::Viewport().Width) / kDesignWidth * kStepsPerUnit), 1.0f) /
           kStepsPerUnit;
}

void VectorTexture::RasteriseAhead() {
    if (!Display::CanDraw() || m_Ahead)
        return;
    const float density = Density();
    m_Ahead.emplace(
        density, Global<Rasteriser>().Add(Rasteriser::Job([svg = m_Svg, width = Width(), height = Height(), density] {
            return Rasterise(svg, width, height, density);
        })));
}

void VectorTexture::StartRasterising() {
    Global<Rasteriser>();
}

std::vector<Bitmap> VectorTexture::Levels(float density) const {
    // A drawing that is needed before its turn is drawn here; waiting would cost the ones queued before it too.
    std::optional<Ahead> ahead = std::exchange(m_Ahead, std::nullopt);
    if (ahead && ahead->Density == density &&
        ahead->Levels.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        try {
            return ahead->Levels.get();
        } catch (const std::future_error&) {
            // The worker stopped first.
        }
    }
    return Rasterise(m_Svg, Width(), Height(), density);
}

std::vector<Bitmap> VectorTexture::Rasterise(std::string_view svg, int width, int height, float density) {
    const int longest = std::max(width, height);
    const float wanted = longest <= kLargestOversampled ? 2 * density : density;
    const float scale = std::min(wanted, kMostPixels / static_cast<float>(longest));
    const auto scaled = [&](int length) { return std::max(RoundToInt(static_cast<float>(length) * scale), 1); };
    return WithMipmaps(Bitmap::FromSvg(svg, scaled(width), scaled(height)));
}

Bitmap RenderTexture::ReadPixels() const {
    Gl::Device* device = Gl::Device::Find();
    return device ? device->Read(*this) : Bitmap(Width(), Height(), Pixel::From(kBlack));
}

} // namespace Engine
