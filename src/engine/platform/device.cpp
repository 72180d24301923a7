/*
 * Answers for the machine the game runs on: a stable id, and web pages opened in the desktop's
 * browser. The free functions forward to the installed device, and the address is checked there,
 * before the device sees it.
 */
#include "engine/platform/device.h"

#include "engine/core/globals.h"
#include "engine/core/log.h"
#include "engine/runtime/encoding/crypto.h"
#include "engine/runtime/file.h"

#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

namespace Engine {
namespace {

std::string MachineIdentity() {
    if (std::string id = File::Read("/etc/machine-id").value_or(""); !id.empty())
        return id;
    // Zeroed first, so that the name is an empty string if `uname` fails.
    utsname system{};
    uname(&system);
    return system.nodename;
}

} // namespace

std::string SystemDevice::UniqueId() {
    return ToHex(Md5(AsBytes("anvilwork:" + MachineIdentity())));
}

void SystemDevice::OpenUrl(const std::string& url) {
    // `waitpid` gives 0 only for a child that still runs. Finished ones are reaped here, at the
    // next call, and leave the list.
    std::erase_if(m_Openers, [](pid_t opener) { return waitpid(opener, nullptr, WNOHANG) != 0; });

    // `posix_spawnp` wants mutable argument strings, hence the two copies.
    std::string program = "xdg-open";
    std::string address = url;
    char* const arguments[] = {program.data(), address.data(), nullptr};
    pid_t opener = 0;
    if (const int error = posix_spawnp(&opener, program.c_str(), nullptr, nullptr, arguments, environ))
        LogWarning("Cannot open {} with {}: {}", url, program, std::strerror(error));
    else
        m_Openers.push_back(opener);
}

std::string Device::UniqueId() {
    return Installed<IDevice>().UniqueId();
}

void Device::OpenUrl(const std::string& url) {
    if (url.starts_with("https://") || url.starts_with("http://"))
        Installed<IDevice>().OpenUrl(url);
    else
        LogError("\"{}\" is not a web address and was not opened", url);
}

} // namespace Engine
