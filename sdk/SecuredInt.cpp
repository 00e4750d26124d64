/*
 * Keeps a 32-bit integer XOR-ed with a per-run key.
 */
#include "sdk/SecuredInt.h"

#include "engine/Random.h"
#include "sdk/NumberText.h"

namespace Kestrum::Sdk::SecurityHelper {

int32_t SecuredInt::XorKey() {
    static const int32_t key = engine::Random::Range(-1000000000, 999999999);
    return key;
}

// The same XOR undoes the mask: with key 3, 5 is held as 6, and 6 ^ 3 is 5 again.
int32_t SecuredInt::Value() const { return internalValue ^ XorKey(); }
void SecuredInt::SetValue(int32_t value) { internalValue = value ^ XorKey(); }
std::string SecuredInt::ToString() const { return NumberText::FormatInt(Value()); }

}  // namespace Kestrum::Sdk::SecurityHelper
