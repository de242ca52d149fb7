// Started by the launcher tests: writes its command line to "<own file name>.ran" beside itself.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstdio>
#include <string>

int main()
{
    char self[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, self, MAX_PATH);
    const std::string mark = std::string(self) + ".ran";
    const std::string part = mark + ".part";
    if (FILE *out = std::fopen(part.c_str(), "w")) {
        std::fputs(::GetCommandLineA(), out);
        std::fclose(out);
        ::MoveFileA(part.c_str(), mark.c_str());
    }
    return 0;
}
