#pragma once
// The battle's registered units in play, for the weapons that pick their
// own targets (chain lightning, homing rocket). Fills a list the caller
// keeps, so a search allocates only while the list grows.
#include <vector>

class BaseUnit;

class RegisteredUnits {
public:
    // The active units the registry knows by their own object; `out` is
    // cleared first. Empty without a battle root.
    static void Collect(std::vector<BaseUnit*>& out);
};
