/*
 * Tests two HTTP clients through the tasks that their requests return. The local client is driven
 * frame by frame, and the tests hold back, release or fail its answers. The curl client sends real
 * requests to servers on the loopback interface: a well-behaved site with a few pages, and raw
 * sockets that trickle, stay silent, reset, flood or withhold the body. Finish joins the two kinds
 * of time there, stepping frames that take no real time until the task ends or a real deadline
 * passes.
 */
#include "engine/runtime/date_time.h"
#include "outside/http/curl_http_client.h"
#include "outside/http/local_http_client.h"
#include "support/engine_test.h"
#include "support/loopback_site.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <thread>

using namespace Engine;
using namespace Outside;

namespace {

class LocalHttp : public Testing::EngineTest {
protected:
    std::shared_ptr<LocalHttpClient> m_Client = std::make_shared<LocalHttpClient>();
};

TEST_F(LocalHttp, AnswersInALaterFrameWithTheDeviceTime) {
    // A request is not done when Get returns, even though this client needs no network, so callers
    // meet the same delay as with a real one.
    const auto request = m_Client->Get("https://a.invalid");
    EXPECT_FALSE(request.IsDone());
    EXPECT_EQ(Await(request).Headers.at("date"), DateTime::UtcNow().ToHttpDate());
}

TEST_F(LocalHttp, CanStallReorderAndFail) {
    m_Client->SetStalled(true);
    const auto first = m_Client->Get("https://a.invalid");
    const auto second = m_Client->Get("https://b.invalid");
    Step(10);
    // Ten frames have passed and both requests still wait, so a stall is no mere delay.
    ASSERT_EQ(m_Client->WaitingCount(), 2);

    // Release takes the position among the waiting requests, counted from zero: 1 answers the
    // second and leaves the first waiting.
    m_Client->Release(1);
    EXPECT_EQ(Await(second).Status, 200);
    EXPECT_FALSE(first.IsDone());

    // Failing is switched on before the stall is lifted. In the reverse order the first request
    // could be answered normally before the failure takes effect.
    m_Client->SetFailing(true);
    m_Client->SetStalled(false);
    EXPECT_TRUE(Await(first).IsNetworkError());
}

constexpr const char* kDate = "Tue, 15 Nov 1994 08:12:31 GMT";

void AddPages(httplib::Server& server) {
    server.Get("/moved", [](auto&, httplib::Response& response) {
        // Both pages set X-Page, so a test can tell whose headers it got: "final" shows that the
        // redirect was followed and that its own headers were not kept.
        response.set_header("X-Page", "moved");
        response.set_redirect("/page");
    });
    server.Get("/page", [](auto&, httplib::Response& response) {
        response.set_header("X-Page", "final");
        response.set_content("hello", "text/plain");
    });
    server.Get("/loop", [](auto&, httplib::Response& response) { response.set_redirect("/loop"); });
    server.Get("/huge", [](auto&, httplib::Response& response) {
        response.set_header("Date", kDate);
        // 20 << 20 is 20 × 1,048,576 = 20,971,520 bytes, which has to stay above the largest body
        // that the client accepts.
        response.set_content(std::string(std::size_t{20} << 20, 'x'), "text/plain");
    });
}

/// Headers as fast as the connection takes them, without end.
void FloodWithHeaders(int socket, const std::atomic<bool>& closing) {
    Testing::RawLoopbackSite::ReadRequest(socket);
    if (!Testing::RawLoopbackSite::Send(socket, "HTTP/1.1 200 OK\r\n"))
        return;
    // Each header is 8 + 1000 + 2 = 1010 bytes long. The blank line that would end the headers is
    // never sent, so the loop ends when the site closes or when the client hangs up and Send
    // fails.
    while (!closing && Testing::RawLoopbackSite::Send(socket, "X-More: " + std::string(1000, 'a') + "\r\n")) {
    }
}

/// A dated answer whose body never comes.
void HoldBackTheBody(int socket, const std::atomic<bool>& closing) {
    Testing::RawLoopbackSite::ReadRequest(socket);
    // The blank line completes the headers, while the ten bytes promised by Content-Length never
    // follow. Reading the headers can therefore succeed where reading the page has to run into the
    // time-out.
    if (!Testing::RawLoopbackSite::Send(
            socket, fmt::format("HTTP/1.1 200 OK\r\nDate: {}\r\nContent-Length: 10\r\n\r\n", kDate)))
        return;
    while (!closing)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

class CurlHttp : public Testing::EngineTest {
protected:
    /// The client's own time-out bounds this wait; the frames here take no real time. A request that outlasts it
    /// by far fails the test instead of holding it.
    static constexpr int kTimeOutSeconds = 2;
    // Steps the game until the request ends and returns its result. On an overrun it records a
    // failure, cancels the request and returns an empty response, so the caller's own checks still
    // run.
    HttpResponse Finish(const Task<HttpResponse>& request) {
        // Ten times the time-out of 2 seconds gives a deadline 20 seconds away, on the steady
        // clock, which a change of the system time does not move.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10 * kTimeOutSeconds);
        for (; !request.IsDone() && std::chrono::steady_clock::now() < end; std::this_thread::yield())
            Step();
        if (!request.IsDone()) {
            ADD_FAILURE() << "The request has not ended";
            request.Cancel();
            return {};
        }
        return request.Result();
    }

    // Declared before the client and so destroyed after it: the site is still there while the
    // client goes away.
    Testing::LoopbackSite m_Site{&AddPages};
    std::shared_ptr<CurlHttpClient> m_Client = std::make_shared<CurlHttpClient>(kTimeOutSeconds);
};

TEST_F(CurlHttp, KeepsConcurrentRequestsApart) {
    const auto moved = m_Client->Get(m_Site.Url() + "/moved");
    const auto abandoned = m_Client->Get(m_Site.Url() + "/page");
    const auto missing = m_Client->Get(m_Site.Url() + "/missing");
    // One frame passes first, so that the cancellation meets a request that has had the chance to
    // start.
    Step();
    abandoned.Cancel();

    // The results are collected in another order than the requests were made. Whichever ends
    // first, its answer has to stay with its own task.
    EXPECT_TRUE(Finish(missing).IsHttpError());
    const HttpResponse page = Finish(moved);
    EXPECT_EQ(page.Status, 200);
    EXPECT_EQ(page.Body, "hello");
    // The name is looked up in lower case although the server sends it as X-Page.
    EXPECT_EQ(page.Headers.at("x-page"), "final");
}

TEST_F(CurlHttp, ReportsWhatIsNoWebServerAsANetworkError) {
    m_Site.TakeDown();
    // The site's address now has nobody listening. The file URL must fail too instead of reading a
    // local file, and so must an empty one.
    for (const std::string& url : {m_Site.Url(), std::string("file:///etc/passwd"), std::string()})
        EXPECT_TRUE(Finish(m_Client->Get(url)).IsNetworkError()) << url;
}

TEST_F(CurlHttp, EndsEveryRequestWithinItsTimeWhateverTheServerDoes) {
    const Testing::RawLoopbackSite trickling(&Testing::RawLoopbackSite::Trickle);
    const Testing::RawLoopbackSite silent(&Testing::RawLoopbackSite::Silent);
    const Testing::RawLoopbackSite resetting(&Testing::RawLoopbackSite::Reset);
    const Testing::RawLoopbackSite flooding(&FloodWithHeaders);
    for (const std::string& url :
         {trickling.Url(), silent.Url(), resetting.Url(), flooding.Url(), m_Site.Url() + "/loop"})
        EXPECT_TRUE(Finish(m_Client->Get(url)).IsNetworkError()) << url;
    // The trickling site is missing from this list because its headers do arrive, as the check
    // further down shows.
    for (const std::string& url : {silent.Url(), resetting.Url(), flooding.Url(), m_Site.Url() + "/loop"})
        EXPECT_TRUE(Finish(m_Client->GetHeaders(url)).IsNetworkError()) << url;

    // Their headers are all that is read of the trickle and of a body that never comes.
    const Testing::RawLoopbackSite holding(&HoldBackTheBody);
    EXPECT_TRUE(Finish(m_Client->Get(holding.Url())).IsNetworkError());
    // The brackets yield an empty string for a missing date, so the check fails and names the URL,
    // where at() would throw and end the test.
    for (const std::string& url : {trickling.Url(), holding.Url()})
        EXPECT_EQ(Finish(m_Client->GetHeaders(url)).Headers["date"], kDate) << url;
}

TEST_F(CurlHttp, ReadsTheHeadersOfAPageThatIsTooBigForItsBody) {
    // The same page fails as a whole and succeeds below when just its headers are asked for, so
    // the limit concerns the body.
    EXPECT_TRUE(Finish(m_Client->Get(m_Site.Url() + "/huge")).IsNetworkError());

    const HttpResponse huge = Finish(m_Client->GetHeaders(m_Site.Url() + "/huge"));
    EXPECT_EQ(huge.Status, 200);
    EXPECT_EQ(huge.Headers.at("date"), kDate);
    EXPECT_EQ(huge.Body, "");

    const HttpResponse moved = Finish(m_Client->GetHeaders(m_Site.Url() + "/moved"));
    EXPECT_EQ(moved.Headers.at("x-page"), "final");
    EXPECT_EQ(moved.Body, "");
    // An error status is still an answer: it arrives as 404 and not as a network error.
    EXPECT_EQ(Finish(m_Client->GetHeaders(m_Site.Url() + "/missing")).Status, 404);
}

} // namespace
