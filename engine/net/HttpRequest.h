#pragma once
// One HTTP request in flight, shared between the caller and the backend that
// runs it. The backend fills it in while the frame loop polls; the caller reads
// it on the frame loop too, so nothing here needs a lock.
#include <string>
#include <utility>
#include <vector>

namespace engine {

class HttpRequest {
public:
    HttpRequest(std::string url, std::vector<std::pair<std::string, std::string>> headers)
        : url_(std::move(url)), headers_(std::move(headers)) {}

    const std::string& url() const { return url_; }
    const std::vector<std::pair<std::string, std::string>>& headers() const { return headers_; }

    // Done: a reply came, or the transfer failed. An aborted request never
    // becomes done.
    bool isDone() const { return done_; }
    // Empty on success; the transport's or the HTTP status's text otherwise.
    const std::string& error() const { return error_; }
    long responseCode() const { return responseCode_; }
    // The body received so far.
    const std::string& text() const { return text_; }
    bool isAborted() const { return aborted_; }

    // Stops the transfer; whatever arrives later is dropped.
    void Abort() { aborted_ = true; }

    // Backend side.
    void AppendText(const char* data, size_t size) { text_.append(data, size); }
    void Finish(long responseCode, std::string error) {
        responseCode_ = responseCode;
        error_ = std::move(error);
        done_ = true;
    }

private:
    std::string url_;
    std::vector<std::pair<std::string, std::string>> headers_;
    std::string text_;
    std::string error_;
    long responseCode_ = 0;
    bool done_ = false;
    bool aborted_ = false;
};

}  // namespace engine
