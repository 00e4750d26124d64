#pragma once
// Where the server clock's request goes: the web service over HTTP, the
// in-process local clock (the offline default), or a test's fake. Every source
// answers through an engine::HttpRequest handle that becomes done in a later
// frame.
#include <memory>
#include <string>

#include "engine/net/Http.h"

class MasterInfoSource {
public:
    virtual ~MasterInfoSource() = default;
    virtual std::shared_ptr<engine::HttpRequest> Send(const std::string& url, engine::Http::Headers headers) = 0;
    // Once a frame while a request of this source is in flight.
    virtual void Poll() {}
    // For the log: "http" or "local".
    virtual const char* Name() const = 0;
};
