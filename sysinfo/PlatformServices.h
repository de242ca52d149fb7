#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace trivell::sysinfo {

enum class RegistryRoot { LocalMachine };

// Where the system's shared tools record the System Information tool: its command, and the
// folder that holds it.
namespace toolRecord {
inline const std::string toolKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline const std::string toolValue = "PATH";
inline const std::string folderKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
inline const std::string folderValue = "MSINFO";
} // namespace toolRecord

// A program file and the arguments it gets, each passed on as one word.
struct ProgramInvocation {
    std::string file;
    std::vector<std::string> arguments;

    bool operator==(const ProgramInvocation &) const = default;
};

// A registry value as the launcher holds it. Only a string stored whole, with its terminating
// NUL, can name a program: a number, a string cut short or nothing read at all is never started.
struct RegistryText {
    std::string text; // UTF-8
    bool wholeString = false;

    bool operator==(const RegistryText &) const = default;
};

// What the registry holds under a value name: its text, or none for a type that is read as no
// text (anything but a string, an expandable string or a 32-bit number).
struct FoundValue {
    std::optional<RegistryText> text;

    bool operator==(const FoundValue &) const = default;
};

// A program could not be started.
class LaunchError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the launcher needs to know of the system it runs on.
class PlatformServices {
public:
    virtual ~PlatformServices() = default;

    // A value recorded under the key; nothing when the key or the value is missing or cannot be
    // read (too long for the launcher's buffer, or text that is no valid UTF-16).
    virtual std::optional<FoundValue> readValue(RegistryRoot root, const std::string &keyName,
                                                const std::string &valueName) = 0;
    // True when a file (not a folder) of exactly this full name exists; a name that depends on
    // the working folder names none.
    virtual bool fileExists(const std::string &fullName) = 0;
    // Starts the program file of exactly that name, never one searched for, with a normal,
    // focused window and returns at once; throws LaunchError.
    virtual void start(const ProgramInvocation &program) = 0;
    // The System Information tools this system offers where it has no registry to record one:
    // full file names, best first, each started without arguments. None on Windows.
    virtual std::vector<std::string> toolCandidates() = 0;
};

// The services of the system the program was built for.
std::unique_ptr<PlatformServices> makePlatformServices();

} // namespace trivell::sysinfo
