#pragma once

#include "engine/core/object.h"
#include "outside/http/http_client.h"

#include <memory>
#include <string>

namespace Outside {

/// The real network, through libcurl. A waiting request is polled once a frame, so nothing blocks.
class CurlHttpClient final : public Engine::Object, public IHttpClient {
public:
    /// A server that does not accept the connection, or then falls silent, for `timeOutSeconds` is a network error.
    explicit CurlHttpClient(int timeOutSeconds = 10);
    ~CurlHttpClient() override;

    Engine::Task<HttpResponse> Get(std::string url) override;

private:
    class Session;
    class Transfer;

    std::unique_ptr<Session> m_Session;
    int m_TimeOutSeconds;
};

} // namespace Outside
