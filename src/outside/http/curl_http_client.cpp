#include "outside/http/curl_http_client.h"

#include "engine/core/waits.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <map>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

using namespace Engine;

namespace Outside {
namespace {

constexpr std::size_t kMaxBodySize = std::size_t{16} << 20;
/// Those of all the answers of one request, redirects included.
constexpr std::size_t kMaxHeadersSize = std::size_t{256} << 10;
constexpr long kMaxRedirects = 10;

std::string ToLower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

} // namespace

/// The transfers in flight, and the connections that they share.
class CurlHttpClient::Session {
public:
    Session() : m_Handle(curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? curl_multi_init() : nullptr) {
        if (!m_Handle)
            throw std::runtime_error("libcurl could not be started");
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session() {
        curl_multi_cleanup(m_Handle);
        curl_global_cleanup();
    }

    void Add(CURL* transfer) {
        if (curl_multi_add_handle(m_Handle, transfer) != CURLM_OK)
            m_Results[transfer] = CURLE_FAILED_INIT;
    }

    void Remove(CURL* transfer) {
        curl_multi_remove_handle(m_Handle, transfer);
        m_Results.erase(transfer);
    }

    /// Moves every transfer on as far as it goes without waiting, and tells how this one ended, if it has.
    std::optional<CURLcode> Poll(CURL* transfer) {
        int remaining = 0;
        if (curl_multi_perform(m_Handle, &remaining) != CURLM_OK)
            return CURLE_FAILED_INIT;
        while (const CURLMsg* message = curl_multi_info_read(m_Handle, &remaining))
            m_Results[message->easy_handle] = message->data.result;

        const auto result = m_Results.find(transfer);
        return result == m_Results.end() ? std::nullopt : std::optional(result->second);
    }

private:
    CURLM* m_Handle;
    std::map<CURL*, CURLcode> m_Results;
};

/// One request. It lives in the frame of its coroutine, and so ends when that is cancelled.
class CurlHttpClient::Transfer {
public:
    Transfer(Session& session, const std::string& url, long timeOutSeconds, bool headersOnly)
        : m_Session(session), m_Handle(curl_easy_init()), m_HeadersOnly(headersOnly) {
        curl_easy_setopt(m_Handle, CURLOPT_URL, url.c_str());
        curl_easy_setopt(m_Handle, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(m_Handle, CURLOPT_USERAGENT, "Anvilwork");
        curl_easy_setopt(m_Handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(m_Handle, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(m_Handle, CURLOPT_CONNECTTIMEOUT, timeOutSeconds);
        // A server that trickles its answer passes any speed limit, so the whole request has one too.
        curl_easy_setopt(m_Handle, CURLOPT_TIMEOUT, timeOutSeconds);
        curl_easy_setopt(m_Handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(m_Handle, CURLOPT_LOW_SPEED_TIME, timeOutSeconds);
        // Otherwise abandoning a request waits for its name lookup, and the window does not close until that ends.
        curl_easy_setopt(m_Handle, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(m_Handle, CURLOPT_HEADERFUNCTION, &CountHeader);
        curl_easy_setopt(m_Handle, CURLOPT_HEADERDATA, this);
        curl_easy_setopt(m_Handle, CURLOPT_WRITEFUNCTION, &AppendToBody);
        curl_easy_setopt(m_Handle, CURLOPT_WRITEDATA, this);
        m_Session.Add(m_Handle);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        m_Session.Remove(m_Handle);
        curl_easy_cleanup(m_Handle);
    }

    bool HasEnded() {
        if (!m_Result)
            m_Result = m_Session.Poll(m_Handle);
        return m_Result.has_value();
    }

    HttpResponse TakeResponse() {
        // Without a body to read, the end of the last answer's headers is where the request stops, or else the first
        // byte of its body, and the answer is complete.
        const bool complete =
            m_Result == CURLE_OK || (m_Result == CURLE_WRITE_ERROR && (m_HeadersEnded || m_BodyBegan) && m_HeadersOnly);
        if (!complete)
            return {.NetworkError = curl_easy_strerror(m_Result.value())};

        long status = 0;
        curl_easy_getinfo(m_Handle, CURLINFO_RESPONSE_CODE, &status);
        HttpResponse response{.Status = static_cast<int>(status), .Body = std::move(m_Body)};
        constexpr int kLastRequest = -1;
        for (curl_header* header = nullptr;
             (header = curl_easy_nextheader(m_Handle, CURLH_HEADER, kLastRequest, header));)
            response.Headers.emplace(ToLower(header->name), header->value);
        return response;
    }

private:
    /// The body of a redirect is skipped before it gets here, so what arrives is that of the last answer.
    static std::size_t AppendToBody(const char* data, std::size_t, std::size_t size, void* self) noexcept {
        auto& transfer = *static_cast<Transfer*>(self);
        transfer.m_BodyBegan = true;
        if (transfer.m_HeadersOnly || transfer.m_Body.size() + size > kMaxBodySize)
            return CURL_WRITEFUNC_ERROR;
        transfer.m_Body.append(data, size);
        return size;
    }

    /// A site that sends its headers and then holds back the body would otherwise keep a request for headers until
    /// its time is up. Only the headers of an answer that is not followed by another end it: not those of an interim
    /// answer, nor of a redirect.
    static std::size_t CountHeader(const char* data, std::size_t, std::size_t size, void* self) noexcept {
        auto& transfer = *static_cast<Transfer*>(self);
        transfer.m_HeadersSize += size;
        if (transfer.m_HeadersSize > kMaxHeadersSize)
            return CURL_WRITEFUNC_ERROR;
        const std::string_view line(data, size);
        if (transfer.m_HeadersOnly && (line == "\r\n" || line == "\n")) {
            long status = 0;
            curl_easy_getinfo(transfer.m_Handle, CURLINFO_RESPONSE_CODE, &status);
            constexpr long kFirstFinal = 200;
            constexpr long kFirstRedirect = 300;
            constexpr long kFirstError = 400;
            if (status >= kFirstFinal && (status < kFirstRedirect || status >= kFirstError)) {
                transfer.m_HeadersEnded = true;
                return CURL_WRITEFUNC_ERROR;
            }
        }
        return size;
    }

    Session& m_Session;
    CURL* m_Handle;
    bool m_HeadersOnly;
    bool m_HeadersEnded = false;
    bool m_BodyBegan = false;
    std::size_t m_HeadersSize = 0;
    std::string m_Body;
    std::optional<CURLcode> m_Result;
};

CurlHttpClient::CurlHttpClient(int timeOutSeconds)
    : m_Session(std::make_unique<Session>()), m_TimeOutSeconds(timeOutSeconds) {}

CurlHttpClient::~CurlHttpClient() = default;

Task<HttpResponse> CurlHttpClient::Get(std::string url) {
    return Request(std::move(url), /*headersOnly=*/false);
}

Task<HttpResponse> CurlHttpClient::GetHeaders(std::string url) {
    return Request(std::move(url), /*headersOnly=*/true);
}

Task<HttpResponse> CurlHttpClient::Request(std::string url, bool headersOnly) {
    Transfer transfer(*m_Session, url, m_TimeOutSeconds, headersOnly);
    co_await NextFrame();
    co_await WaitUntil([&] { return transfer.HasEnded(); });
    co_return transfer.TakeResponse();
}

} // namespace Outside
