// SPDX-FileCopyrightText: 2026 The acronym authors
// SPDX-License-Identifier: MIT

#pragma once

#include "content.h"
#include "row_pictures.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

/// The program's windows: the game and the puzzle editor, wired to each other.
namespace app {

/// An exercise to play, and its rows' pictures when their decoding has started already.
struct Game
{
    board::Exercise exercise;
    std::shared_ptr<puzzle::RowPictures> pictures;
};

/// Shows the game window with the game and runs it until it closes, or renders it into
/// `screenshot` when one is given; returns the exit status. The game is asked of `game` once the
/// window is built, so that it may be read meanwhile; without one the program ends with
/// puzzleError.
int RunGame(const std::function<std::optional<Game>()> &game,
            const std::optional<QString> &screenshot);

/// Opens the editor with a new puzzle, or with `file`'s when one is given, and runs it, or renders
/// it into `screenshot`; returns the exit status.
int RunEditor(const std::optional<QString> &file, const std::optional<QString> &screenshot);

} // namespace app
