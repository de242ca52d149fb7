#pragma once

#include "sysinfo/PlatformServices.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace trivell::sysinfo::testing {

// Registry values, files and programs that start, scripted by the test.
class FakePlatform : public PlatformServices {
public:
    std::map<std::pair<std::string, std::string>, std::string> values; // (key, value) to text
    std::set<std::string> existingFiles;
    std::set<std::string> unstartable;

    std::vector<Program> started;

    std::optional<std::string> readText(RegistryRoot, const std::string &keyName,
                                        const std::string &valueName) override
    {
        auto it = values.find({keyName, valueName});
        if (it == values.end())
            return std::nullopt;
        return it->second;
    }

    bool fileExists(const std::string &fullName) override { return existingFiles.count(fullName); }

    void start(const Program &program) override
    {
        if (program.file.empty() || unstartable.count(program.file))
            throw LaunchError("cannot start " + program.file);
        started.push_back(program);
    }
};

} // namespace trivell::sysinfo::testing
