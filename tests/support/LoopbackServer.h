#pragma once

#include <fmt/core.h>
#include <httplib.h>
#include <thread>

/// A real HTTP server on a free loopback port. Give it its routes, then start it.
class LoopbackServer : public httplib::Server {
public:
    ~LoopbackServer() override {
        stop();
        if (thread.joinable()) thread.join();
    }

    void Start() {
        set_keep_alive_max_count(1);
        port = bind_to_any_port("127.0.0.1");
        if (port < 0) throw std::runtime_error("no loopback port is free");
        thread = std::thread([this] { listen_after_bind(); });
        while (!is_running()) std::this_thread::yield();
    }

    std::string Url(std::string_view path, std::string_view host = "127.0.0.1") const {
        return fmt::format("http://{}:{}{}", host, port, path);
    }

private:
    int port = 0;
    std::thread thread;
};
