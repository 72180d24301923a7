#pragma once

#include "engine/core/object.h"
#include "outside/http/http_client.h"

#include <memory>
#include <string>

namespace Outside {

/// The real network, through libcurl. A waiting request is polled once a frame, so nothing blocks.
class CurlHttpClient final : public Engine::Object, public IHttpClient {
public:
    /// A request that has not ended after `timeOutSeconds`, whatever the server is doing, is a network error. So is
    /// one whose headers pass 256 KiB, or whose body passes 16 MiB.
    explicit CurlHttpClient(int timeOutSeconds = 10);
    ~CurlHttpClient() override;

    Engine::Task<HttpResponse> Get(std::string url) override;
    Engine::Task<HttpResponse> GetHeaders(std::string url) override;

private:
    class Session;
    class Transfer;

    Engine::Task<HttpResponse> Request(std::string url, bool headersOnly);

    std::unique_ptr<Session> m_Session;
    int m_TimeOutSeconds;
};

} // namespace Outside
