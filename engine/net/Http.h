#pragma once
// The HTTP client facility: GET requests polled once a frame on the frame loop.
// The default backend is libcurl; tests and offline runs put the null backend
// (no network) or their own in its place.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/HttpBackend.h"
#include "engine/net/HttpRequest.h"

namespace engine {

class Http {
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;
    // Starts a GET; the handle becomes done in a later frame.
    static std::shared_ptr<HttpRequest> Get(const std::string& url, Headers headers = {});
    // None puts libcurl back.
    static void SetBackend(std::unique_ptr<HttpBackend> backend);
    static HttpBackend& Backend();
    // What the frame loop does once a frame (tests that run no engine call it).
    static void Poll();
};

}  // namespace engine
