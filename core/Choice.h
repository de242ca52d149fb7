#pragma once

#include <string>

namespace trivell {

// One answer button's data.
struct Choice {
    std::string controlName; // the button that offers it, "Command6" ... "Command13"
    std::string caption;     // text on the button
    std::string entry;       // text the pick appends to the answer list
};

} // namespace trivell
