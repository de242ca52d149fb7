#pragma once

#include "sysinfo/PlatformServices.h"

#include <exception>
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
    std::set<std::pair<std::string, std::string>> textless; // of a type read as no text
    std::set<std::string> missingFiles;
    std::set<std::string> unstartable;
    std::vector<std::string> candidates; // the tools offered outside the registry

    // What a call throws instead, as a fault of the program (memory that runs out) would.
    enum class Call { ReadValue, FileExists, Start, ToolCandidates };
    std::map<Call, std::exception_ptr> throws;

    std::vector<ProgramInvocation> started;

    std::optional<FoundValue> readValue(RegistryRoot, const std::string &keyName,
                                        const std::string &valueName) override
    {
        fault(Call::ReadValue);
        if (auto it = values.find({keyName, valueName}); it != values.end())
            return FoundValue{RegistryText{it->second, true}};
        if (auto it = otherValues.find({keyName, valueName}); it != otherValues.end())
            return FoundValue{RegistryText{it->second, false}};
        if (textless.count({keyName, valueName}))
            return FoundValue{};
        return std::nullopt;
    }

    bool fileExists(const std::string &fullName) override
    {
        fault(Call::FileExists);
        return !fullName.empty() && !missingFiles.count(fullName);
    }

    void start(const ProgramInvocation &program) override
    {
        fault(Call::Start);
        if (!fileExists(program.file) || unstartable.count(program.file))
            throw LaunchError("cannot start " + program.file);
        started.push_back(program);
    }

    std::vector<std::string> toolCandidates() override
    {
        fault(Call::ToolCandidates);
        return candidates;
    }

private:
    void fault(Call call) const
    {
        if (const auto it = throws.find(call); it != throws.end())
            std::rethrow_exception(it->second);
    }
};

} // namespace trivell::sysinfo::testing
