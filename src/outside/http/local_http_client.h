#pragma once

#include "outside/http/http_client.h"
#include "outside/stand_in.h"

#include <map>
#include <string>
#include <utility>

namespace Outside {

/// Answers every address with a placeholder page, dated by the device's clock. It never touches the network.
class LocalHttpClient final : public StandIn, public IHttpClient {
public:
    Engine::Task<HttpResponse> Get(std::string url) override;
    Engine::Task<HttpResponse> GetHeaders(std::string url) override;

    /// From now on that address gets exactly this response.
    void SetResponse(const std::string& url, HttpResponse response) { m_Responses[url] = std::move(response); }
    /// Those of both kinds.
    int RequestCount(const std::string& url) const;

private:
    std::map<std::string, HttpResponse> m_Responses;
    std::map<std::string, int> m_RequestCounts;
};

} // namespace Outside
