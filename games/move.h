// SPDX-FileCopyrightText: 2026 The acronym authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <vector>

/// What every game of a puzzle has in common: the learner makes a move, the move is judged, a
/// right one writes a letter of the answer into its slot, and the learner hears what came of it.
/// The windows, the screen reader's announcer and the result line take a game's moves as these
/// values, whatever the game.
namespace games {

enum class Verdict
{
    None, // nothing was judged
    Wrong,
    Right
};

/// How far a game has come: the slots of the answer filled (numbered from 0, in order), of how
/// many, and the wrong tries since the game began.
struct Progress
{
    std::vector<int> filled;
    int slotCount = 0;
    int wrongTries = 0;

    bool finished() const { return static_cast<int>(filled.size()) == slotCount; }
};

/// What one move came to: its verdict, what the learner hears of it (empty: nothing new), the
/// letter of the answer that it wrote and that letter's slot (-1: none), and the game's progress
/// after it.
struct Move
{
    Verdict verdict = Verdict::None;
    QString said;
    QString letter;
    int slot = -1;
    Progress progress;
};

} // namespace games
