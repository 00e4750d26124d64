/*
 * Keeps a 64-bit integer XOR-ed with a per-run key.
 */
#include "sdk/SecuredLong.h"

#include "engine/Random.h"
#include "sdk/NumberText.h"

namespace Kestrum::Sdk::SecurityHelper {

int64_t SecuredLong::XorKey() {
    // A function static is initialised once even when threads race to the first call, so all
    // values share one key.
    static const int64_t key = engine::Random::Range(-1000000000, 999999999);
    return key;
}

int64_t SecuredLong::Value() const { return internalValue ^ XorKey(); }
void SecuredLong::SetValue(int64_t value) { internalValue = value ^ XorKey(); }
std::string SecuredLong::ToString() const { return NumberText::FormatLong(Value()); }

}  // namespace Kestrum::Sdk::SecurityHelper
