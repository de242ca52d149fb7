/*
 * Builds the texts shown to the user from the constants in `identity`. The other functions get the
 * name through applicationTitle and the numbers through versionText, so the texts cannot disagree.
 */
#include "ui/design/AppTexts.h"

#include "trivell/Identity.h"

namespace trivell::design {

std::string applicationTitle()
{
    return std::string(identity::title);
}

std::string versionText()
{
    return std::to_string(identity::versionMajor) + "." + std::to_string(identity::versionMinor) +
           "." + std::to_string(identity::versionRevision);
}

std::string aboutCaption()
{
    return "About " + applicationTitle();
}

std::string aboutVersion()
{
    return "Version " + versionText();
}

std::string cannotGoOnText()
{
    return applicationTitle() + " cannot go on and will close.";
}

} // namespace trivell::design
