#pragma once
// Small platform helpers.
#include <string>

class Utility {
public:
    // A stable id of this machine: the HMAC-SHA256 (lower-case hex) of the
    // system's machine id ("/etc/machine-id", else "/var/lib/dbus/machine-id")
    // under a key of this game, so the raw machine id is never exposed.
    // "unknown" when neither file holds a machine id.
    static std::string GetDeviceId();

    // Opens the store page (StaticValue::storeUrl) in the system browser.
    // False, logged, when there is no address or nothing opened: the caller
    // tells the player.
    static bool OpenStore();
};
