// SPDX-FileCopyrightText: 2026 The acronym authors
// SPDX-License-Identifier: MIT

#pragma once

#include "board.h"
#include "move.h"

namespace games {

/// The matching game's rules over the board: the board's pair check says whether the chosen word
/// and explanation belong together; the game counts the wrong tries, says what the learner hears,
/// and knows when every slot is filled.
class Matching
{
public:
    /// A game of an answer `slotCount` letters long, from its start.
    explicit Matching(int slotCount);

    /// What «Избрах» came to, from the board's verdict on the chosen pair.
    Move judge(const board::Choice &choice);
    /// «Чисти»: the game starts anew.
    void reset();

    const Progress &progress() const { return m_progress; }

private:
    Progress m_progress;
};

} // namespace games
