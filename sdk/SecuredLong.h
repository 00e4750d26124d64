#pragma once
// A 64-bit integer masked in memory (see SecuredNumber).
#include <cstdint>

#include "sdk/SecuredNumber.h"

namespace Kestrum::Sdk::SecurityHelper {
using SecuredLong = SecuredNumber<int64_t>;
}
