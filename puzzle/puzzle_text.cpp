// SPDX-FileCopyrightText: 2026 The acronym authors
// SPDX-License-Identifier: MIT

#include "puzzle_text.h"

#include "board.h"
#include "pictures.h"

namespace puzzle {

// Rows compare equal whatever their `checked` holds, so re-checking a picture does not change a
// draft's equality.
bool Row::operator==(const Row &other) const
{
    return word == other.word && explanation == other.explanation && lettered == other.lettered &&
           notes == other.notes && picture == other.picture;
}

// The word and explanation count as empty when only whitespace, but any note or picture text keeps
// the row; `lettered` plays no part.
bool Row::isEmpty() const
{
    return word.trimmed().isEmpty() && explanation.trimmed().isEmpty() && notes.isEmpty() &&
           picture.isEmpty();
}

// Each add() appends to `lines` and `places` together, so `places[i]` always tells where
// `lines[i]` came from.
DraftLines Written(const Draft &draft, CheckedPictures *checked)
{
    DraftLines file;
    const auto add = [&file](const QString &line, int place) {
        file.lines << line;
        file.places << place;
    };
    for (const QString &comment : draft.comments) {
        add(comment, DraftLines::Elsewhere);
    }
    if (!draft.title.trimmed().isEmpty()) {
        add(QStringLiteral("заглавие: ") + draft.title.trimmed(), DraftLines::Title);
    }
    if (!draft.answer.trimmed().isEmpty()) {
        add(QStringLiteral("отговор: ") + draft.answer.trimmed(), DraftLines::Answer);
    }
    for (const QString &paragraph : draft.instructions) {
        if (!paragraph.trimmed().isEmpty()) {
            add(QStringLiteral("указания: ") + paragraph.trimmed(), DraftLines::Instructions);
        }
    }
    // A blank line, owned by no row, always separates the head lines from the rows.
    add(QString(), DraftLines::Elsewhere);
    // Rows stand for letters while the answer has any.
    const bool lettersCount = !draft.answer.trimmed().isEmpty();
    for (int index = 0; index < draft.rows.size(); ++index) {
        const Row &row = draft.rows[index];
        for (const QString &note : row.notes) {
            add(note, index);
        }
        // Without an answer no row stands for a letter, so no row gets the noLetter mark then.
        if (lettersCount && !row.lettered) {
            add(QStringView(noLetter).toString(), index);
        }
        add(row.word.trimmed() + QStringLiteral(" = ") + row.explanation.trimmed(), index);
        if (checked != nullptr && row.checked) {
            // The key is the line count just after adding, i.e. the picture line's number from 1:
            // a picture line written as the 7th line is keyed 7.
            add(QStringLiteral("картина: data:"), index);
            checked->insert(static_cast<int>(file.lines.size()), *row.checked);
        } else if (!row.picture.isEmpty()) {
            add(QStringLiteral("картина: ") + row.picture, index);
        }
    }
    return file;
}

QByteArray DraftText(const Draft &draft)
{
    // The appended '\n' ends the last line too, so every line ends with '\n'.
    return Written(draft).lines.join(u'\n').toUtf8() + '\n';
}

// Master rows pair words and explanations by key, not by position: each goes to the draft row its
// key value names, so keys must be 0 to size−1.
Draft DraftOf(const board::Exercise &exercise)
{
    Draft draft;
    draft.title = QString::fromStdString(exercise.title);
    draft.answer = QString::fromStdString(exercise.answer);
    for (const std::string &paragraph : exercise.instructions) {
        draft.instructions << QString::fromStdString(paragraph);
    }
    const board::MasterRows &rows = exercise.rows;
    draft.rows.resize(static_cast<qsizetype>(rows.words.size()));
    for (std::size_t row = 0; row < rows.words.size(); ++row) {
        Row &word = draft.rows[board::KeyValue(rows.wordKeys[row])];
        // Only the word is trimmed here; the explanation keeps its spacing.
        word.word = QString::fromStdString(rows.words[row]).trimmed();
        Row &explanation = draft.rows[board::KeyValue(rows.explanationKeys[row])];
        explanation.explanation = QString::fromStdString(rows.explanations[row]);
        // The picture follows the explanation's master row and is marked checked with an empty
        // result, which the reader takes without another check.
        if (row < exercise.pictures.size() && !exercise.pictures[row].bytes.empty()) {
            explanation.picture = DataAddress(exercise.pictures[row]);
            explanation.checked = QString();
        }
    }
    return draft;
}

} // namespace puzzle
