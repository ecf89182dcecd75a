// Stands in, in the Windows end-to-end test, for a program Numora starts: the System
// Information program the registry names and an earlier version's uninstaller. It adds a line
// with its own path and its arguments to the file NUMORA_STANDIN_LOG names, and ends.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    const char *log = std::getenv("NUMORA_STANDIN_LOG");
    if (!log)
        return 2;
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::FILE *file = std::fopen(log, "a");
    if (!file)
        return 1;
    std::fputs(path, file);
    for (int i = 1; i < argc; ++i)
        std::fprintf(file, " %s", argv[i]);
    std::fputc('\n', file);
    std::fclose(file);
    return 0;
}
