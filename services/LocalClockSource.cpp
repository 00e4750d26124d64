/*
 * Queues requests in Send and answers them in Poll with status 200 and the device's time as JSON.
 */
#include "services/LocalClockSource.h"

#include <cstdio>

#include "engine/core/Clock.h"

std::string LocalClockSource::ReplyText() {
    const engine::LocalDateTime t = engine::Clock::Now();
    char buf[96];
    // Fields are padded with zeros: 7:05:09 becomes T07:05:09.
    std::snprintf(buf, sizeof buf, "{\"code\":0,\"data\":{\"dateTime\":\"%04d-%02d-%02dT%02d:%02d:%02d\"}}", t.year,
                  t.month, t.day, t.hour, t.minute, t.second);
    return buf;
}

std::shared_ptr<engine::HttpRequest> LocalClockSource::Send(const std::string& url, engine::Http::Headers headers) {
    auto request = std::make_shared<engine::HttpRequest>(url, std::move(headers));
    pending_.push_back(request);
    return request;
}

void LocalClockSource::Poll() {
    // The queue is emptied first, so a request sent while these finish waits for the next Poll.
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& r : pending) {
        if (r->isAborted()) continue;
        const std::string text = ReplyText();
        r->AppendText(text.data(), text.size());
        r->Finish(200, "");
    }
}
