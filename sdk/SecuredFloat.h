#pragma once
// A 32-bit float masked in memory (see SecuredNumber).
#include <cstdint>

#include "sdk/SecuredNumber.h"

namespace Kestrum::Sdk::SecurityHelper {
using SecuredFloat = SecuredNumber<float>;
}
