// Systems without a registry: nothing is recorded there, the tools offered are the desktop
// tools found on PATH, best first, and programs are started by fork and exec, never through a
// shell.
#include "sysinfo/PlatformServices.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>

extern char **environ;

namespace trivell::sysinfo {
namespace {

// System information tools, best first.
constexpr std::array<const char *, 4> knownTools = {
    "hardinfo2",
    "hardinfo",
    "kinfocenter",
    "gnome-system-monitor",
};

bool isRegularFile(const std::string &name)
{
    struct stat info {};
    return name.starts_with('/') && ::stat(name.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The first executable file of that name in a PATH folder. Only absolute folders count, so
// what is found never depends on the working folder.
std::optional<std::string> findOnPath(const std::string &program)
{
    const char *path = std::getenv("PATH");
    if (!path)
        return std::nullopt;
    const std::string dirs = path;
    std::size_t start = 0;
    while (start <= dirs.size()) {
        std::size_t end = dirs.find(':', start);
        if (end == std::string::npos)
            end = dirs.size();
        const std::string dir = dirs.substr(start, end - start);
        if (dir.starts_with('/')) {
            const std::string candidate = dir + "/" + program;
            if (isRegularFile(candidate) && ::access(candidate.c_str(), X_OK) == 0)
                return candidate;
        }
        start = end + 1;
    }
    return std::nullopt;
}

void closeQuietly(int fd)
{
    while (::close(fd) != 0 && errno == EINTR) {
    }
}

// Writes errno into the pipe; async-signal-safe, for the child of a fork.
void reportError(int fd) noexcept
{
    const int error = errno;
    [[maybe_unused]] const ssize_t written = ::write(fd, &error, sizeof error);
}

class PosixPlatform : public PlatformServices {
public:
    std::optional<FoundValue> readValue(RegistryRoot, const std::string &,
                                        const std::string &) override
    {
        return std::nullopt;
    }

    std::vector<std::string> toolCandidates() override
    {
        std::vector<std::string> found;
        for (const char *tool : knownTools) {
            if (std::optional<std::string> file = findOnPath(tool))
                found.push_back(std::move(*file));
        }
        return found;
    }

    void start(const ProgramInvocation &program) override
    {
        if (!program.file.starts_with('/'))
            throw LaunchError("not a full file name: " + program.file);
        std::vector<std::string> words = {program.file};
        words.insert(words.end(), program.arguments.begin(), program.arguments.end());
        std::vector<char *> argv;
        for (std::string &word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);

        // A short-lived child starts the tool and ends at once, so the tool is adopted by the
        // system and never left behind as our zombie. The pipe is closed on exec from the
        // moment it exists: a program another thread starts meanwhile never holds it open. The
        // tool writes the error that kept it from running into it; it closes with nothing in
        // it once the tool runs.
        int report[2];
        if (::pipe2(report, O_CLOEXEC) != 0)
            throw LaunchError(std::strerror(errno));

        const pid_t child = ::fork();
        if (child < 0) {
            const int error = errno;
            closeQuietly(report[0]);
            closeQuietly(report[1]);
            throw LaunchError(std::strerror(error));
        }
        if (child == 0) {
            // The copy of a process with other threads: only async-signal-safe calls from here
            // on, for their locks are held here for good.
            const pid_t tool = ::_Fork();
            if (tool == 0) {
                ::execve(argv[0], argv.data(), environ);
                reportError(report[1]); // it did not run
                ::_exit(127);
            }
            if (tool < 0)
                reportError(report[1]);
            ::_exit(0);
        }

        closeQuietly(report[1]);
        int error = 0;
        ssize_t got = 0;
        do {
            got = ::read(report[0], &error, sizeof error);
        } while (got < 0 && errno == EINTR);
        const int readError = errno;
        closeQuietly(report[0]);
        while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
        }
        if (got < 0)
            throw LaunchError(std::strerror(readError));
        if (got != 0)
            throw LaunchError(got == sizeof error ? std::strerror(error)
                                                  : "the program could not be started");
    }

    bool fileExists(const std::string &fullName) override { return isRegularFile(fullName); }
};

} // namespace

std::unique_ptr<PlatformServices> makePlatformServices()
{
    return std::make_unique<PosixPlatform>();
}

} // namespace trivell::sysinfo
