/*
 * Fetches the start of a web page over HTTP and judges from it whether the internet can be
 * reached. The check takes its page and marker from the WebProbeSettings asset and goes through
 * the same fetch that other callers use, so a failed request reaches it as an empty text.
 */
#include "framework/core/helpers/web_helper.h"

#include "engine/assets/assets.h"
#include "engine/core/globals.h"
#include "engine/runtime/encoding/utf.h"
#include "engine/serialization/codecs.h"
#include "outside/http/http_client.h"

#include <algorithm>
#include <utility>

using namespace Engine;
using namespace Outside;

namespace Orvalis::Framework::Core::Helpers {
namespace {

constexpr int kFirstSuccessStatus = 200;
constexpr int kLastSuccessStatus = 298;
constexpr int kProbeLength = 80;

} // namespace

Ref<WebProbeSettings> WebProbeSettings::Get() {
    return Assets::Load<WebProbeSettings>("Settings/WebProbe");
}

void WebProbeSettings::Fields(FieldList& fields) {
    fields.Add("Page", Page);
    fields.Add("Marker", Marker);
}

Task<std::string> WebHelper::GetHtmlFromUriAsync(std::string resource, int lenght) {
    const HttpResponse response = co_await Installed<IHttpClient>().Get(std::move(resource));
    if (response.Status < kFirstSuccessStatus || response.Status > kLastSuccessStatus)
        co_return "";
    // Cutting in UTF-32 counts whole characters, so no UTF-8 sequence is split. A negative length
    // becomes 0, since converted to an unsigned size it would take in the whole page.
    co_return ToUtf8(ToUtf32(DecodeText(response.Body)).substr(0, std::max(lenght, 0)));
}

Task<bool> WebHelper::CheckInternetReachabilityAsync() {
    const auto probe = WebProbeSettings::Get();
    const std::string start = co_await GetHtmlFromUriAsync(probe->Page, kProbeLength);
    // An empty text has to be ruled out first, because find reports a match for an empty marker
    // even there.
    co_return !start.empty() && start.find(probe->Marker) != std::string::npos;
}

} // namespace Orvalis::Framework::Core::Helpers
