#pragma once
// A 64-bit float masked in memory (see SecuredNumber).
#include <cstdint>

#include "sdk/SecuredNumber.h"

namespace Kestrum::Sdk::SecurityHelper {
using SecuredDouble = SecuredNumber<double>;
}
