// Linked into every test program of the Windows build. A crash under Wine would start Wine's
// debugger, which waits for nobody and holds the test until its time-out; the tests turn it off
// (winedbg.exe=d) and this prints the crashing thread's stack instead, with its functions and
// lines (Wine's dbghelp reads DWARF 4), before the process ends as an unhandled exception ends
// it: at once, with status 5. And what the test printed before is in its log.
#include <windows.h>

#include <dbghelp.h>

#include <cstdio>
#include <cstring>

namespace {

LONG WINAPI printStack(EXCEPTION_POINTERS *exception)
{
    const HANDLE process = ::GetCurrentProcess();
    const EXCEPTION_RECORD &record = *exception->ExceptionRecord;
    std::fprintf(stderr, "Crashed: exception 0x%08lx at %p. The stack:\n", record.ExceptionCode,
                 record.ExceptionAddress);
    ::SymSetOptions(SYMOPT_UNDNAME | SYMOPT_LOAD_LINES);
    const bool symbols = ::SymInitialize(process, nullptr, TRUE);
    CONTEXT context = *exception->ContextRecord;
    STACKFRAME64 frame{};
    frame.AddrPC = {context.Rip, 0, AddrModeFlat};
    frame.AddrFrame = {context.Rbp, 0, AddrModeFlat};
    frame.AddrStack = {context.Rsp, 0, AddrModeFlat};
    for (int depth = 0; depth < 64; ++depth) {
        if (!::StackWalk64(IMAGE_FILE_MACHINE_AMD64, process, ::GetCurrentThread(), &frame,
                           &context, nullptr, &::SymFunctionTableAccess64, &::SymGetModuleBase64,
                           nullptr) ||
            frame.AddrPC.Offset == 0)
            break;
        const DWORD64 address = frame.AddrPC.Offset;
        char moduleName[MAX_PATH] = "?";
        HMODULE module = nullptr;
        if (::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                                     GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                                 reinterpret_cast<LPCSTR>(address), &module))
            ::GetModuleFileNameA(module, moduleName, sizeof moduleName);
        const char *base = std::strrchr(moduleName, '\\');
        std::fprintf(stderr, "  #%-2d %s+0x%llx", depth, base ? base + 1 : moduleName,
                     static_cast<unsigned long long>(address - DWORD64(module)));
        alignas(SYMBOL_INFO) char buffer[sizeof(SYMBOL_INFO) + 512] = {};
        auto *symbol = reinterpret_cast<SYMBOL_INFO *>(buffer);
        symbol->SizeOfStruct = sizeof(SYMBOL_INFO);
        symbol->MaxNameLen = 512;
        DWORD64 offset = 0;
        if (symbols && ::SymFromAddr(process, address, &offset, symbol))
            std::fprintf(stderr, " %s+0x%llx", symbol->Name,
                         static_cast<unsigned long long>(offset));
        IMAGEHLP_LINE64 line{};
        line.SizeOfStruct = sizeof line;
        DWORD column = 0;
        if (symbols && ::SymGetLineFromAddr64(process, address, &column, &line))
            std::fprintf(stderr, " (%s:%lu)", line.FileName, line.LineNumber);
        std::fputc('\n', stderr);
    }
    std::fflush(stderr);
    return EXCEPTION_CONTINUE_SEARCH;
}

[[maybe_unused]] const LPTOP_LEVEL_EXCEPTION_FILTER previous =
    ::SetUnhandledExceptionFilter(&printStack);

// Into a pipe (ctest's) the C library buffers the whole output, and a program that ends
// abruptly loses what it said: the test's own lines go out as they are written.
[[maybe_unused]] const int unbuffered = std::setvbuf(stdout, nullptr, _IONBF, 0);

} // namespace
