#pragma once
// A 32-bit integer masked in memory (see SecuredNumber).
#include <cstdint>

#include "sdk/SecuredNumber.h"

namespace Kestrum::Sdk::SecurityHelper {
using SecuredInt = SecuredNumber<int32_t>;
}
