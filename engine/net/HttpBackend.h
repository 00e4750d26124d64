#pragma once
// What runs HTTP requests: libcurl on a real machine, or a backend that never
// reaches a network.
#include <memory>

#include "engine/net/HttpRequest.h"

namespace engine {

class HttpBackend {
public:
    virtual ~HttpBackend() = default;
    // Starts the transfer; never blocks.
    virtual void Start(const std::shared_ptr<HttpRequest>& request) = 0;
    // Once a frame, on the frame loop: moves the transfers on, finishes the
    // ones that ended and drops the aborted ones. Never blocks.
    virtual void Poll() = 0;
    // Number of transfers still running.
    virtual int InFlight() const = 0;
    // Drops every transfer (engine shutdown).
    virtual void AbortAll() = 0;
};

}  // namespace engine
