// SPDX-FileCopyrightText: 2026 The acronym authors
// SPDX-License-Identifier: MIT

#pragma once

#include "content.h"

#include <QString>

namespace puzzle {

/// The puzzle's identifier, "acronym-84f771fa": its SCORM package's, and every result line's. The
/// same puzzle has the same one for good, whatever its pages become, so that a teacher's table
/// joins the lines sent for it at any time. Its digits are the CRC-32 of the puzzle's texts, keys
/// and pictures written as the game's page first carried them.
QString Identifier(const board::Exercise &exercise);

} // namespace puzzle
