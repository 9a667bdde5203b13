// SPDX-FileCopyrightText: 2026 The acronym authors
// SPDX-License-Identifier: MIT

#include "session.h"

namespace games {

// The answer stands in guillemets on the first line, and the count of wrong tries on a second
// line.
QString EndMessage(const QString &answer, int wrongTries)
{
    return QStringLiteral("Браво! Акронимът е готов: «%1».\nГрешни опити: %2.")
        .arg(answer)
        .arg(wrongTries);
}

Session::Session()
{
    m_clock.start();
}

void Session::restart()
{
    // Only the clock restarts: the seconds and end time kept by an earlier `finish` stay until the
    // next `finish`.
    m_clock.restart();
}

void Session::finish()
{
    // Whole seconds, cut down rather than rounded: 2999 ms gives 2.
    m_seconds = static_cast<int>(m_clock.elapsed() / 1000);
    m_finished = QDateTime::currentDateTime();
}

results::Result Session::result(const QString &title, const QString &id, const Progress &progress,
                                bool crossword) const
{
    // The pairs put right are the filled slots, one per right move.
    const int pairs = static_cast<int>(progress.filled.size());
    return {QString(),
            title,
            pairs,
            progress.slotCount,
            progress.wrongTries,
            m_seconds,
            m_finished.toString(QStringLiteral("dd.MM.yyyy HH:mm")),
            id,
            crossword};
}

} // namespace games
