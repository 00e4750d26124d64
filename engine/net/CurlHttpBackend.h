#pragma once
// HTTP and HTTPS through libcurl's multi interface: transfers run inside
// libcurl and move on only when the frame loop polls, so no call blocks the
// frame and no thread of ours is started.
#include <memory>
#include <vector>

#include "engine/net/HttpBackend.h"

namespace engine {

class CurlHttpBackend final : public HttpBackend {
public:
    CurlHttpBackend();
    ~CurlHttpBackend() override;
    CurlHttpBackend(const CurlHttpBackend&) = delete;
    CurlHttpBackend& operator=(const CurlHttpBackend&) = delete;

    void Start(const std::shared_ptr<HttpRequest>& request) override;
    void Poll() override;
    int InFlight() const override { return static_cast<int>(transfers_.size()); }
    void AbortAll() override;

private:
    struct Transfer;
    void Remove(size_t index);
    void* multi_ = nullptr;  // CURLM*
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace engine
