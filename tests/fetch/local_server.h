// A real HTTP (or HTTPS) server on 127.0.0.1 at a free port, in a thread of the test that
// starts it: what the network tests talk to, so nothing leaves the machine.
#pragma once

#include <httplib.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

namespace vorlaks::testing {

class LocalServer {
 public:
  LocalServer() : server_(std::make_unique<httplib::Server>()) {}
  // An https server with the certificate and key of the PEM files given.
  LocalServer(const std::string& certificate, const std::string& key)
      : server_(std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str())),
        scheme_("https") {}
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;
  ~LocalServer() { stop(); }

  // Where the test sets the routes, before `start`.
  httplib::Server& routes() { return *server_; }

  void start() {
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("the local server cannot listen");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // Stopping a server that has not begun to listen would leave its thread waiting.
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  void stop() {
    if (!thread_.joinable()) return;
    server_->stop();
    thread_.join();
  }

  [[nodiscard]] int port() const { return port_; }
  // "http://127.0.0.1:PORT/": a source whose queries this server answers.
  [[nodiscard]] std::string url() const {
    return scheme_ + "://127.0.0.1:" + std::to_string(port_) + "/";
  }
  // "127.0.0.1:PORT", as messages name the host.
  [[nodiscard]] std::string host() const { return "127.0.0.1:" + std::to_string(port_); }

 private:
  std::unique_ptr<httplib::Server> server_;
  std::string scheme_ = "http";
  int port_ = 0;
  std::thread thread_;
};

}  // namespace vorlaks::testing
