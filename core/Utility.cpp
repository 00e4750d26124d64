/*
 * Derives a device id from the system's machine id and opens the store address in the browser.
 * GetDeviceId takes the first path for which ReadMachineId returns text, lowers its letters and
 * runs it through a keyed hash. No state is kept between calls, and failure shows in the return
 * value: "unknown" or false.
 */
#include "core/Utility.h"

#include "core/DebugCustom.h"
#include "core/StaticValue.h"
#include "engine/core/Application.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>

#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace {

// Not a secret: it only keeps this game's id from matching other programs'
// ids derived from the same machine id.
constexpr char kAppKey[] = "Kestrum.Utility.GetDeviceId";

std::string ReadMachineId(const char* path) {
    std::ifstream in(path);
    // A file that cannot be opened and one with unusable content both give an empty string, so the
    // caller needs one test before trying the next path.
    if (!in) return {};
    std::string id;
    std::getline(in, id);
    while (!id.empty() && std::isspace(static_cast<unsigned char>(id.back()))) id.pop_back();
    // 32 hexadecimal digits; anything else ("uninitialized", empty) is no id.
    const bool valid =
        id.size() == 32 && std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
    return valid ? id : std::string();
}

}  // namespace

std::string Utility::GetDeviceId() {
    std::string id = ReadMachineId("/etc/machine-id");
    if (id.empty()) id = ReadMachineId("/var/lib/dbus/machine-id");
    if (id.empty()) return "unknown";
    // Both letter cases pass the digit check, so folding them first gives "AB12..." and "ab12..."
    // the same id.
    std::transform(id.begin(), id.end(), id.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });

    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int macLen = 0;
    // The key length leaves out the terminating zero; counting it would change every id.
    if (!HMAC(EVP_sha256(), kAppKey, static_cast<int>(sizeof kAppKey - 1),
              reinterpret_cast<const unsigned char*>(id.data()), id.size(), mac, &macLen))
        return "unknown";
    static const char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(macLen * 2);
    // High half first: byte 0x3A becomes "3a", and 32 bytes give 64 characters.
    for (unsigned int i = 0; i < macLen; ++i) {
        out.push_back(hex[mac[i] >> 4]);
        out.push_back(hex[mac[i] & 0x0F]);
    }
    return out;
}

bool Utility::OpenStore() {
    const std::string& url = StaticValue::storeUrl();
    if (url.empty()) {
        DebugCustom::LogWarning("[OpenStore] No store address set");
        return false;
    }
    if (!engine::Application::OpenURL(url)) {
        DebugCustom::LogWarning("[OpenStore] The store page could not be opened=" + url);
        return false;
    }
    DebugCustom::Log("[OpenStore] Opened=" + url);
    return true;
}
