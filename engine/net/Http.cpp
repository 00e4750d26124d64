/*
 * Keeps one backend in a function-local slot and makes the libcurl one when Backend() finds the
 * slot empty. Get registers the engine system that polls each frame, then hands the request to the
 * backend.
 */
#include "engine/net/Http.h"

#include "engine/core/Engine.h"
#include "engine/net/CurlHttpBackend.h"

namespace engine {

namespace {
class HttpSystem final : public EngineSystem {
public:
    void BeginFrame() override { Http::Poll(); }
    void OnShutdown() override { Http::Backend().AbortAll(); }
};

std::unique_ptr<HttpBackend>& Slot() {
    static std::unique_ptr<HttpBackend> backend;
    return backend;
}

void EnsureSystem() {
    static HttpSystem system;
    Engine::AddSystem(&system);  // added again after a shutdown; twice is a no-op
}
}  // namespace

HttpBackend& Http::Backend() {
    auto& b = Slot();
    if (!b) b = std::make_unique<CurlHttpBackend>();
    return *b;
}

// Drops the old backend's transfers before replacing it; their requests get no Finish from here.
void Http::SetBackend(std::unique_ptr<HttpBackend> backend) {
    if (Slot()) Slot()->AbortAll();
    Slot() = std::move(backend);
}

std::shared_ptr<HttpRequest> Http::Get(const std::string& url, Headers headers) {
    EnsureSystem();
    auto request = std::make_shared<HttpRequest>(url, std::move(headers));
    Backend().Start(request);
    return request;
}

void Http::Poll() {
    if (Slot()) Slot()->Poll();
}

}  // namespace engine
