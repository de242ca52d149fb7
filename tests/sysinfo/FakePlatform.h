#pragma once

#include "sysinfo/PlatformServices.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace trivell::sysinfo::testing {

struct StoredValue {
    std::uint32_t type;
    std::string bytes; // exactly the stored bytes, NUL included where stored
};

// A registry and process start scripted by the test, answering as Win32 does.
class FakePlatform : public PlatformServices {
public:
    std::map<std::string, std::map<std::string, StoredValue>> keys;
    std::set<std::string> existingFiles;
    std::set<std::string> unstartable;

    std::vector<std::string> opened, started, checkedFiles;
    int openHandles = 0;
    std::uint32_t lastAccess = 0;

    long openKey(RegistryRoot, const std::string &keyName, std::uint32_t access,
                 KeyHandle &key) override
    {
        lastAccess = access;
        opened.push_back(keyName);
        auto it = keys.find(keyName);
        if (it == keys.end())
            return win32::errorFileNotFound;
        handles.push_back(&it->second);
        key = handles.size();
        ++openHandles;
        return win32::errorSuccess;
    }

    long queryValue(KeyHandle key, const std::string &valueName, std::uint32_t &type,
                    unsigned char *data, std::uint32_t &size) override
    {
        const auto &values = *handles.at(key - 1);
        auto it = values.find(valueName);
        if (it == values.end())
            return win32::errorFileNotFound;
        const std::string &bytes = it->second.bytes;
        if (bytes.size() > size) {
            size = std::uint32_t(bytes.size());
            return win32::errorMoreData;
        }
        std::memcpy(data, bytes.data(), bytes.size());
        type = it->second.type;
        size = std::uint32_t(bytes.size());
        return win32::errorSuccess;
    }

    void closeKey(KeyHandle) override { --openHandles; }

    void startProgram(const std::string &command) override
    {
        if (command.empty() || unstartable.count(command))
            throw LaunchError("cannot start " + command);
        started.push_back(command);
    }

    bool fileExists(const std::string &fullName) override
    {
        checkedFiles.push_back(fullName);
        return existingFiles.count(fullName) > 0;
    }

private:
    std::vector<const std::map<std::string, StoredValue> *> handles;
};

} // namespace trivell::sysinfo::testing
