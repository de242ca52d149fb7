#pragma once

#include <string>

// The texts the program computes from its identity.
namespace trivell::design {

// The caption of every message box, and the About window's title.
std::string applicationTitle();
// "1.0.0": each number in decimal, without leading zeros.
std::string versionText();
// What the About window shows once it is created.
std::string aboutCaption(); // "About Trivell"
std::string aboutVersion(); // "Version 1.0.0"
// What the user is told when something the program ran has failed, before it ends.
std::string cannotGoOnText(); // "Trivell cannot go on and will close."

} // namespace trivell::design
