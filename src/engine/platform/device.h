#pragma once

#include <string>
#include <vector>

namespace Engine {

/// What the game asks of the machine that it runs on. The program installs one at start-up.
class IDevice {
public:
    virtual ~IDevice() = default;

    /// The same at every launch, also after the player's data was cleared.
    virtual std::string UniqueId() = 0;
    virtual void OpenUrl(const std::string& url) = 0;
};

class SystemDevice final : public IDevice {
public:
    /// A digest of the machine's identity, which itself stays private.
    std::string UniqueId() override;
    /// Hands the address to the desktop's browser; no shell is involved.
    void OpenUrl(const std::string& url) override;

private:
    /// The processes started so far. One may live as long as the browser, so they are never waited for, only reaped.
    std::vector<int> m_Openers;
};

/// For tests and scripted runs: a fixed id, and addresses are noted instead of opened.
struct VirtualDevice final : IDevice {
    std::string UniqueId() override { return Id; }
    void OpenUrl(const std::string& url) override { OpenedUrls.push_back(url); }

    std::string Id = "virtual-device";
    std::vector<std::string> OpenedUrls;
};

/// The way to the installed device.
namespace Device {

std::string UniqueId();

/// Anything but an http or https address is refused with an error line.
void OpenUrl(const std::string& url);

} // namespace Device

} // namespace Engine
