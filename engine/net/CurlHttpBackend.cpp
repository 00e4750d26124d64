/*
 * Runs each GET as a libcurl easy handle attached to one multi handle. Start builds the handle and
 * keeps it in a Transfer; Poll drives the transfers, with OnData appending the body as it arrives,
 * then turns completion messages into Finish and frees the Transfer through Remove. Without a
 * multi handle, Start fails the request at once and Poll does nothing.
 */
#include "engine/net/CurlHttpBackend.h"

#include <curl/curl.h>

#include <mutex>

#include "engine/core/Log.h"

namespace engine {

namespace {
// curl_global_init has to come before other libcurl use, and runs once however many backends are
// made.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// libcurl takes a return that differs from the byte count as a write error, so stopping here
// reaches Poll as a failed result.
size_t OnData(char* data, size_t size, size_t count, void* user) {
    auto* request = static_cast<HttpRequest*>(user);
    if (request->isAborted()) return 0;  // ends the transfer
    request->AppendText(data, size * count);
    return size * count;
}
}  // namespace

// libcurl holds raw pointers to the request, the header list and errorText, so all three must
// outlive the easy handle. The unique_ptr in transfers_ keeps their addresses fixed when the
// vector grows.
struct CurlHttpBackend::Transfer {
    std::shared_ptr<HttpRequest> request;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    char errorText[CURL_ERROR_SIZE] = {};
};

CurlHttpBackend::CurlHttpBackend() {
    GlobalInit();
    multi_ = curl_multi_init();
    if (!multi_) Log::Error("[Http] libcurl's multi handle could not be made; every request fails");
}

CurlHttpBackend::~CurlHttpBackend() {
    AbortAll();
    if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void CurlHttpBackend::Start(const std::shared_ptr<HttpRequest>& request) {
    auto t = std::make_unique<Transfer>();
    t->request = request;
    t->easy = multi_ ? curl_easy_init() : nullptr;
    if (!t->easy) {
        request->Finish(0, "libcurl could not start the request");
        return;
    }
    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, request->url().c_str());
    // Only the web's two schemes: an address from a setting never reaches a file or another protocol.
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnData);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, request.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
    // curl_slist_append copies the string, so the temporary may die right after the call.
    for (const auto& [name, value] : request->headers())
        t->headers = curl_slist_append(t->headers, (name + ": " + value).c_str());
    if (t->headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    if (curl_multi_add_handle(static_cast<CURLM*>(multi_), e) != CURLM_OK) {
        request->Finish(0, "libcurl could not start the request");
        curl_slist_free_all(t->headers);
        curl_easy_cleanup(e);
        return;
    }
    transfers_.push_back(std::move(t));
}

void CurlHttpBackend::Remove(size_t index) {
    Transfer* t = transfers_[index].get();
    // The easy handle leaves the multi handle before its cleanup, and the headers go last because
    // the easy handle points at them.
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);
    curl_easy_cleanup(t->easy);
    curl_slist_free_all(t->headers);
    transfers_.erase(transfers_.begin() + static_cast<std::ptrdiff_t>(index));
}

void CurlHttpBackend::Poll() {
    if (!multi_ || transfers_.empty()) return;
    // Runs backwards because Remove shifts only the entries after i, which were already checked.
    for (size_t i = transfers_.size(); i-- > 0;)
        if (transfers_[i]->request->isAborted()) Remove(i);
    if (transfers_.empty()) return;
    int running = 0;
    curl_multi_perform(static_cast<CURLM*>(multi_), &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(static_cast<CURLM*>(multi_), &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
        long status = 0;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_RESPONSE_CODE, &status);
        std::string error;
        if (msg->data.result != CURLE_OK)
            error = t->errorText[0] ? t->errorText : curl_easy_strerror(msg->data.result);
        else if (status >= 400)
            error = "HTTP " + std::to_string(status);
        if (!t->request->isAborted()) t->request->Finish(status, error);
        for (size_t i = 0; i < transfers_.size(); ++i)
            if (transfers_[i].get() == t) {
                // Frees t and invalidates msg, so status and error have to be read before this.
                Remove(i);
                break;
            }
    }
}

void CurlHttpBackend::AbortAll() {
    while (!transfers_.empty()) Remove(transfers_.size() - 1);
}

}  // namespace engine
