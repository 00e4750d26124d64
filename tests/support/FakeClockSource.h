#pragma once
// A scriptable server clock for tests (menus, progression, tournament): put
// it in place with MasterInfo::SetSourceOverride and say what the next
// requests get. Replies are given at the next frame unless `held`, then on
// Release(). Nothing is sent anywhere.
//
//   auto clock = std::make_shared<FakeClockSource>();
//   clock->Reply(2, "2018-04-08T15:29:32Z");      // or clock->Fail("HTTP 500")
//   MasterInfo::SetSourceOverride(clock);
#include <memory>
#include <string>
#include <vector>

#include "services/MasterInfoSource.h"

class FakeClockSource final : public MasterInfoSource {
public:
    void Reply(int code, const std::string& dateTime) {
        text = "{\"code\":" + std::to_string(code) + ",\"data\":{\"dateTime\":\"" + dateTime + "\"}}";
        error.clear();
    }
    void Fail(const std::string& why) { error = why; }
    // Answers the held requests now.
    void Release() {
        held = false;
        Poll();
    }

    std::shared_ptr<engine::HttpRequest> Send(const std::string& url, engine::Http::Headers headers) override {
        ++requests;
        lastUrl = url;
        lastHeaders = headers;
        auto r = std::make_shared<engine::HttpRequest>(url, std::move(headers));
        pending_.push_back(r);
        return r;
    }
    void Poll() override {
        if (held) return;
        auto pending = std::move(pending_);
        pending_.clear();
        for (auto& r : pending) {
            if (r->isAborted()) continue;
            r->AppendText(text.data(), text.size());
            r->Finish(error.empty() ? 200 : 0, error);
        }
    }
    const char* Name() const override { return "fake"; }

    std::string text = "{\"code\":0,\"data\":{\"dateTime\":\"2018-04-08T15:29:32Z\"}}";
    std::string error;
    bool held = false;
    int requests = 0;
    std::string lastUrl;
    engine::Http::Headers lastHeaders;

private:
    std::vector<std::shared_ptr<engine::HttpRequest>> pending_;
};
