#pragma once
// The offline default of the server clock: answers every request, one frame
// later, with the device's local date and time and code 0. Moving the device's
// date moves this clock too.
#include <memory>
#include <vector>

#include "services/MasterInfoSource.h"

class LocalClockSource final : public MasterInfoSource {
public:
    std::shared_ptr<engine::HttpRequest> Send(const std::string& url, engine::Http::Headers headers) override;
    void Poll() override;
    const char* Name() const override { return "local"; }
    // The reply it gives now.
    static std::string ReplyText();

private:
    std::vector<std::shared_ptr<engine::HttpRequest>> pending_;
};
