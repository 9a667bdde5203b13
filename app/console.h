// SPDX-FileCopyrightText: 2026 The acronym authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QStringList>

/// The terminal that the program was started from. On Windows the program is a windowed one, which
/// gets no console of its own: it writes to the one it was started from, or where its output is
/// redirected.
namespace app {

/// The command line's arguments, program first, whatever characters they hold.
QStringList Arguments(int argc, char **argv);

/// Connects standard output and error to the console that the program was started from, each
/// unless it is redirected already, the first time it is called. Returns whether both lead
/// somewhere: always but on Windows.
bool UseStartingConsole();

} // namespace app
