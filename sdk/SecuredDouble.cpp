/*
 * Keeps a double as its bit pattern XOR-ed with a per-run key and undoes that on each read.
 */
#include "sdk/SecuredDouble.h"

#include "engine/Random.h"
#include "sdk/NumberText.h"
#include "sdk/TypeConverter.h"

namespace Kestrum::Sdk::SecurityHelper {

int64_t SecuredDouble::XorKey() {
    static const int64_t key = engine::Random::Range(-1000000000, 999999999);
    return key;
}

double SecuredDouble::Value() const { return TypeConverter::LongToDouble(internalValue ^ XorKey()); }
// XOR needs an integer, so the bits are taken first: 1.0 is 0x3FF0000000000000, which key 1 would
// turn into 0x3FF0000000000001.
void SecuredDouble::SetValue(double value) { internalValue = TypeConverter::DoubleToLong(value) ^ XorKey(); }
std::string SecuredDouble::ToString() const { return NumberText::FormatDouble(Value()); }

}  // namespace Kestrum::Sdk::SecurityHelper
