/*
 * Hands out the local client unless another is installed; the installed one is borrowed.
 */
#include "services/PushClient.h"

namespace {
PushClient local;  // never receives anything
PushClient* installed = nullptr;
}  // namespace

PushClient& PushClient::Current() { return installed ? *installed : local; }
void PushClient::Install(PushClient* client) { installed = client; }
