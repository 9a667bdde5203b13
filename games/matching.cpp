// SPDX-FileCopyrightText: 2026 The acronym authors
// SPDX-License-Identifier: MIT

#include "matching.h"

#include <algorithm>

namespace games {

// The game starts with no slot filled and no wrong try; only `slotCount` is taken from the caller,
// and `reset` keeps it.
Matching::Matching(int slotCount)
{
    m_progress.slotCount = slotCount;
}

Move Matching::judge(const board::Choice &choice)
{
    const QString word = QString::fromStdString(choice.word).trimmed();
    switch (choice.outcome) {
    case board::Choice::Outcome::NoChoice:
        // Nothing was chosen, so nothing changes: the move has no message, no letter and slot -1,
        // and carries the progress as it stands.
        return {Verdict::None, {}, {}, -1, m_progress};
    case board::Choice::Outcome::Wrong:
        // The count goes up before the progress is copied into the move, so the returned move
        // already holds the new count.
        ++m_progress.wrongTries;
        return {
            Verdict::Wrong, word + QStringLiteral(": двойката не е вярна."), {}, -1, m_progress};
    case board::Choice::Outcome::Right:
        break;
    }
    std::vector<int> &filled = m_progress.filled;
    // `upper_bound` keeps `filled` in ascending order whatever order the slots come in: with {0,
    // 2} filled and slot 1 right, it becomes {0, 1, 2}.
    filled.insert(std::upper_bound(filled.begin(), filled.end(), choice.slot), choice.slot);
    const QString letter = QString::fromStdString(choice.letter);
    // Slots count from 0 but are spoken from 1: slot 2 of a five-letter answer reads "3 от 5".
    return {Verdict::Right,
            QStringLiteral("%1: буква %2, %3 от %4")
                .arg(word, letter)
                .arg(choice.slot + 1)
                .arg(m_progress.slotCount),
            letter, choice.slot, m_progress};
}

void Matching::reset()
{
    // The aggregate follows Progress's field order (filled, slotCount, wrongTries), so only the
    // filled slots and the wrong tries are cleared.
    m_progress = {{}, m_progress.slotCount, 0};
}

} // namespace games
