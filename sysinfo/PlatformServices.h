#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace trivell::sysinfo {

// Win32 result codes and value types, as the registry functions report them.
namespace win32 {
inline constexpr long errorSuccess = 0;
inline constexpr long errorFileNotFound = 2;
inline constexpr long errorMoreData = 234;
inline constexpr std::uint32_t regSz = 1;
inline constexpr std::uint32_t regExpandSz = 2;
inline constexpr std::uint32_t regBinary = 3;
inline constexpr std::uint32_t regDword = 4;
} // namespace win32

enum class RegistryRoot { LocalMachine };
using KeyHandle = std::uintptr_t;

// A program could not be started.
class LaunchError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The operating system services the launcher uses, one seam for all of them. The registry calls
// keep the Win32 contract: a result code, and for a query the type and the bytes written.
class PlatformServices {
public:
    virtual ~PlatformServices() = default;

    virtual long openKey(RegistryRoot root, const std::string &keyName, std::uint32_t access,
                         KeyHandle &key) = 0;
    virtual long queryValue(KeyHandle key, const std::string &valueName, std::uint32_t &type,
                            unsigned char *data, std::uint32_t &size) = 0;
    virtual void closeKey(KeyHandle key) = 0;
    // Starts the command with a normal, focused window and returns at once; throws LaunchError.
    virtual void startProgram(const std::string &command) = 0;
    // True when a file (not a folder) of exactly this name exists.
    virtual bool fileExists(const std::string &fullName) = 0;
};

// The services of the system the program was built for.
std::unique_ptr<PlatformServices> makePlatformServices();

} // namespace trivell::sysinfo
