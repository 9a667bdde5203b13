// SPDX-FileCopyrightText: 2026 The acronym authors
// SPDX-License-Identifier: MIT

#pragma once

#include "move.h"
#include "results.h"

#include <QDateTime>
#include <QElapsedTimer>

namespace games {

/// The message that ends a game: the answer, and the wrong tries.
QString EndMessage(const QString &answer, int wrongTries);

/// One game's clock and its end: the clock runs from the game's start, or its last restart, until
/// the game is finished, and a finished game gives the fields of its result line.
class Session
{
public:
    Session();

    /// The game starts anew.
    void restart();
    /// The game is over now.
    void finish();

    /// The finished game's result, without the learner's name: `title` and `id` name the puzzle.
    results::Result result(const QString &title, const QString &id, const Progress &progress,
                           bool crossword) const;

private:
    QElapsedTimer m_clock;
    int m_seconds = 0;    // how long the finished game took
    QDateTime m_finished; // when it ended
};

} // namespace games
