/*
 * Keeps a float as its 32-bit pattern XOR-ed with a per-run key.
 */
#include "sdk/SecuredFloat.h"

#include "engine/Random.h"
#include "sdk/NumberText.h"
#include "sdk/TypeConverter.h"

namespace Kestrum::Sdk::SecurityHelper {

int32_t SecuredFloat::XorKey() {
    // Drawn on the first call and then fixed; a second draw would make words masked earlier decode
    // to other numbers.
    static const int32_t key = engine::Random::Range(-1000000000, 999999999);
    return key;
}

float SecuredFloat::Value() const { return TypeConverter::IntToFloat(internalValue ^ XorKey()); }
void SecuredFloat::SetValue(float value) { internalValue = TypeConverter::FloatToInt(value) ^ XorKey(); }
std::string SecuredFloat::ToString() const { return NumberText::FormatFloat(Value()); }

}  // namespace Kestrum::Sdk::SecurityHelper
