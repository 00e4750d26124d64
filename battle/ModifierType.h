#pragma once
// How a modifier's value reaches its stat.
enum class ModifierType : int {
    AddPoint = 0,        // the value is added unchanged
    AddPercentBase = 1,  // the value times a reference stat is added
};
