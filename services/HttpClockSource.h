#pragma once
// The server clock's request as a real HTTP GET (engine/net, libcurl).
#include "services/MasterInfoSource.h"

class HttpClockSource final : public MasterInfoSource {
public:
    std::shared_ptr<engine::HttpRequest> Send(const std::string& url, engine::Http::Headers headers) override {
        return engine::Http::Get(url, std::move(headers));
    }
    const char* Name() const override { return "http"; }
};
