#pragma once

#include <string>

namespace tenfold {

// The numeric build code a store asks for, made from the version text: the pieces between the dots side by side,
// the last one written with at least three digits, so 1.2.3 gives 12003 and 2.10.45 gives 210045.
class CustomVersionCode_Quillon {
public:
    // 0, with a log line, for a version that is not dotted numbers.
    static int GetVersionCode(const std::string& version);
};

}  // namespace tenfold
