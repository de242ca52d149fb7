#pragma once

#include "sysinfo/PlatformServices.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace trivell::sysinfo::testing {

// Registry values, files and programs that start, scripted by the test. Every file named exists
// unless the test says it is missing.
class FakePlatform : public PlatformServices {
public:
    using Values = std::map<std::pair<std::string, std::string>, std::string>; // (key, value)
    Values values;      // strings stored whole
    Values otherValues; // read as text, but numbers or strings cut short
    std::set<std::string> missingFiles;
    std::set<std::string> unstartable;
    std::vector<std::string> candidates; // the tools offered outside the registry

    std::vector<ProgramInvocation> started;

    std::optional<RegistryText> readText(RegistryRoot, const std::string &keyName,
                                         const std::string &valueName) override
    {
        if (auto it = values.find({keyName, valueName}); it != values.end())
            return RegistryText{it->second, true};
        if (auto it = otherValues.find({keyName, valueName}); it != otherValues.end())
            return RegistryText{it->second, false};
        return std::nullopt;
    }

    bool fileExists(const std::string &fullName) override
    {
        return !fullName.empty() && !missingFiles.count(fullName);
    }

    void start(const ProgramInvocation &program) override
    {
        if (!fileExists(program.file) || unstartable.count(program.file))
            throw LaunchError("cannot start " + program.file);
        started.push_back(program);
    }

    std::vector<std::string> toolCandidates() override { return candidates; }
};

} // namespace trivell::sysinfo::testing
