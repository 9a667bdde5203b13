// SPDX-FileCopyrightText: 2026 The acronym authors
// SPDX-License-Identifier: MIT

#include "console.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>
// shellapi.h needs windows.h before it.
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>
#endif

namespace app {

QStringList Arguments(int argc, char **argv)
{
    QStringList arguments;
#ifdef Q_OS_WIN
    // argv is in the system's code page, which may not hold a file's Cyrillic name.
    Q_UNUSED(argc)
    Q_UNUSED(argv)
    int count = 0;
    wchar_t **wide = CommandLineToArgvW(GetCommandLineW(), &count);
    for (int index = 0; index < count; ++index) {
        arguments << QString::fromWCharArray(wide[index]);
    }
    LocalFree(wide);
#else
    for (int index = 0; index < argc; ++index) {
        arguments << QString::fromLocal8Bit(argv[index]);
    }
#endif
    return arguments;
}

bool UseStartingConsole()
{
#ifdef Q_OS_WIN
    static const bool usable = [] {
        const auto redirected = [](DWORD handle) {
            return GetFileType(GetStdHandle(handle)) != FILE_TYPE_UNKNOWN;
        };
        const bool output = redirected(STD_OUTPUT_HANDLE);
        const bool error = redirected(STD_ERROR_HANDLE);
        const bool attached = (output && error) || AttachConsole(ATTACH_PARENT_PROCESS);
        if (attached) {
            // What the program writes is UTF-8 with its lines ended by LF, as on other systems.
            SetConsoleOutputCP(CP_UTF8);
            if (!output) {
                std::freopen("CONOUT$", "w", stdout);
            }
            if (!error) {
                std::freopen("CONOUT$", "w", stderr);
            }
            _setmode(_fileno(stdout), _O_BINARY);
            _setmode(_fileno(stderr), _O_BINARY);
        }
        return attached;
    }();
    return usable;
#else
    return true;
#endif
}

} // namespace app
