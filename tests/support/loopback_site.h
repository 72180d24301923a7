#pragma once

#include <arpa/inet.h>
#include <fmt/format.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

namespace Testing {

/// A web site on the loopback interface, which can be taken down and brought up again at the same address.
class LoopbackSite {
public:
    /// `addPages` sets up the server each time the site comes up.
    explicit LoopbackSite(std::function<void(httplib::Server&)> addPages) : m_AddPages(std::move(addPages)) {
        setenv("no_proxy", kHost, 1);
        BringUp();
    }
    ~LoopbackSite() { TakeDown(); }

    std::string Url() const { return fmt::format("http://{}:{}", kHost, m_Port); }

    void BringUp() {
        m_Server.emplace().set_keep_alive_max_count(1);
        m_AddPages(*m_Server);
        if (m_Port == 0)
            m_Port = m_Server->bind_to_any_port(kHost);
        else if (!m_Server->bind_to_port(kHost, m_Port))
            throw std::runtime_error("The site's port was taken meanwhile");
        m_Thread = std::thread([this] { m_Server->listen_after_bind(); });
        while (!m_Server->is_running())
            std::this_thread::yield();
    }

    void TakeDown() {
        m_Server->stop();
        if (m_Thread.joinable())
            m_Thread.join();
    }

private:
    static constexpr const char* kHost = "127.0.0.1";

    std::function<void(httplib::Server&)> m_AddPages;
    std::optional<httplib::Server> m_Server;
    std::thread m_Thread;
    int m_Port = 0;
};

/// A server on the loopback interface that answers each connection by hand, for the answers that no web server
/// gives: a trickle, a reset. Each connection has a thread of its own.
class RawLoopbackSite {
public:
    /// `answer` gets the connection's socket, which is closed after it, and a flag that is set when the site closes.
    using Answer = std::function<void(int socket, const std::atomic<bool>& closing)>;

    explicit RawLoopbackSite(Answer answer) : m_Answer(std::move(answer)) {
        setenv("no_proxy", "127.0.0.1", 1);
        m_Socket = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t size = sizeof address;
        if (m_Socket < 0 || bind(m_Socket, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            listen(m_Socket, SOMAXCONN) != 0 ||
            getsockname(m_Socket, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            throw std::runtime_error("The raw site could not listen");
        m_Port = ntohs(address.sin_port);
        m_Thread = std::thread([this] { Accept(); });
    }
    RawLoopbackSite(const RawLoopbackSite&) = delete;
    RawLoopbackSite& operator=(const RawLoopbackSite&) = delete;
    ~RawLoopbackSite() {
        m_Closing = true;
        m_Thread.join();
        for (std::thread& connection : m_Connections)
            connection.join();
        close(m_Socket);
    }

    std::string Url() const { return fmt::format("http://127.0.0.1:{}/", m_Port); }
    int ConnectionCount() const { return m_ConnectionCount; }

    /// Sends all of `text`; false once the other end has gone.
    static bool Send(int socket, std::string_view text) {
        return send(socket, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
    }
    /// Reads until the end of the request's headers, or of the connection.
    static void ReadRequest(int socket) {
        std::string request;
        char buffer[1024];
        for (ssize_t size;
             request.find("\r\n\r\n") == request.npos && (size = recv(socket, buffer, sizeof buffer, 0)) > 0;)
            request.append(buffer, static_cast<std::size_t>(size));
    }

    /// A dated answer whose body comes at four bytes a second, fast enough for any limit on the speed, and never ends.
    static void Trickle(int socket, const std::atomic<bool>& closing) {
        ReadRequest(socket);
        if (!Send(socket, "HTTP/1.1 200 OK\r\nDate: Tue, 15 Nov 1994 08:12:31 GMT\r\nContent-Length: 1000000\r\n\r\n"))
            return;
        for (int tick = 0; !closing; ++tick) {
            if (tick % 5 == 0 && !Send(socket, "a"))
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }

    /// No answer, until the site closes.
    static void Silent(int socket, const std::atomic<bool>& closing) {
        ReadRequest(socket);
        while (!closing)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }

    /// A reset instead of an answer.
    static void Reset(int socket, const std::atomic<bool>&) {
        ReadRequest(socket);
        const linger abort{.l_onoff = 1, .l_linger = 0};
        setsockopt(socket, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    }

private:
    void Accept() {
        pollfd waiting{.fd = m_Socket, .events = POLLIN, .revents = 0};
        while (!m_Closing) {
            if (poll(&waiting, 1, 20) <= 0)
                continue;
            const int connection = accept(m_Socket, nullptr, nullptr);
            if (connection < 0)
                continue;
            ++m_ConnectionCount;
            m_Connections.emplace_back([this, connection] {
                m_Answer(connection, m_Closing);
                close(connection);
            });
        }
    }

    Answer m_Answer;
    int m_Socket = -1;
    int m_Port = 0;
    std::atomic<bool> m_Closing = false;
    std::atomic<int> m_ConnectionCount = 0;
    std::list<std::thread> m_Connections;
    std::thread m_Thread;
};

} // namespace Testing
