#pragma once

#include "engine/core/task.h"

#include <map>
#include <string>

namespace Outside {

struct HttpResponse {
    /// Why no answer arrived; empty when one did, whatever its status.
    std::string NetworkError;
    int Status = 0;
    /// Those of the last answer after redirects, by their names in lower case.
    std::map<std::string, std::string> Headers;
    std::string Body;

    bool IsNetworkError() const { return !NetworkError.empty(); }
    bool IsHttpError() const { return Status >= 400; }
};

/// The way to the web. The program installs one at start-up.
class IHttpClient {
public:
    virtual ~IHttpClient() = default;

    /// Follows redirects and ends in a later frame. A failure is told by the response, never thrown.
    /// Cancelling the task abandons the request.
    virtual Engine::Task<HttpResponse> Get(std::string url) = 0;
    /// The same, but it ends once the headers of the last answer are in: the body is never read, and stays empty.
    virtual Engine::Task<HttpResponse> GetHeaders(std::string url) = 0;
};

} // namespace Outside
