/*
 * A request is counted, makes its round trip, and is then answered from the prepared responses or
 * with the placeholder page.
 */
#include "outside/http/local_http_client.h"

#include "engine/runtime/date_time.h"

#include <utility>

using namespace Engine;

namespace Outside {

Task<HttpResponse> LocalHttpClient::Get(std::string url) {
    // Counted before the wait, so a request that then fails counts too.
    ++m_RequestCounts[url];
    if (!co_await RoundTrip())
        co_return HttpResponse{.NetworkError = "The local stand-in is set to fail"};
    // Looked up after the wait, so a response set in the meantime is the one given.
    if (const auto prepared = m_Responses.find(url); prepared != m_Responses.end())
        co_return prepared->second;
    co_return HttpResponse{.Status = 200,
                           .Headers = {{"date", DateTime::UtcNow().ToHttpDate()}},
                           .Body = "<!doctype html><title>Example Domain</title>"};
}

Task<HttpResponse> LocalHttpClient::GetHeaders(std::string url) {
    // Going through `Get` counts the request once and gives it the same headers and failures.
    HttpResponse response = co_await Get(std::move(url));
    response.Body.clear();
    co_return response;
}

int LocalHttpClient::RequestCount(const std::string& url) const {
    const auto found = m_RequestCounts.find(url);
    return found == m_RequestCounts.end() ? 0 : found->second;
}

} // namespace Outside
