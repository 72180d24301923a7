#pragma once

#include <fmt/format.h>
#include <httplib.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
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

} // namespace Testing
