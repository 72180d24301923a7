#pragma once

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"

#include <string>

namespace Orvalis::Framework::Core::Helpers {

/// The asset "Settings/WebProbe": a public page, and a text that stands near its start. A captive portal answers every
/// address, but not with that text.
struct WebProbeSettings : Engine::Object {
    static Engine::Ref<WebProbeSettings> Get();

    std::string Page;
    std::string Marker;

    void Fields(Engine::FieldList& fields) override;
};

namespace WebHelper {

/// The first `lenght` characters of a page; empty after any failure.
Engine::Task<std::string> GetHtmlFromUriAsync(std::string resource, int lenght);

/// Whether the probe's marker is within the first 80 characters of its page.
Engine::Task<bool> CheckInternetReachabilityAsync();

} // namespace WebHelper
} // namespace Orvalis::Framework::Core::Helpers
