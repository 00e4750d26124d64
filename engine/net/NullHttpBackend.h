#pragma once
// Reaches no network: every request fails at the next poll.
#include <memory>
#include <vector>

#include "engine/net/HttpBackend.h"

namespace engine {

class NullHttpBackend final : public HttpBackend {
public:
    static constexpr const char* kError = "no network";
    void Start(const std::shared_ptr<HttpRequest>& request) override { pending_.push_back(request); }
    void Poll() override;
    int InFlight() const override { return static_cast<int>(pending_.size()); }
    void AbortAll() override { pending_.clear(); }

private:
    std::vector<std::shared_ptr<HttpRequest>> pending_;
};

}  // namespace engine
