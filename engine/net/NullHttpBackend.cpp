/*
 * Takes the whole queue, then fails each request not aborted with status 0.
 */
#include "engine/net/NullHttpBackend.h"

namespace engine {

void NullHttpBackend::Poll() {
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& r : pending)
        if (!r->isAborted()) r->Finish(0, kError);
}

}  // namespace engine
