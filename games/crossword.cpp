// SPDX-FileCopyrightText: 2026 The acronym authors
// SPDX-License-Identifier: MIT

#include "crossword.h"

#include "board.h"

#include <algorithm>
#include <stdexcept>

namespace crossword {

namespace {

bool isMark(QChar::Category category)
{
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
           category == QChar::Mark_Enclosing;
}

// The text as characters, each a letter or another character with the marks that follow it.
std::vector<Cell> clusters(const QString &text)
{
    std::vector<Cell> cells;
    // Normalizing to NFC first turns a letter and a combining mark that have a precomposed form
    // into one code point, so only marks without such a form stay separate; toUcs4 also keeps a
    // character outside the BMP whole rather than split into surrogates.
    for (const char32_t character : text.normalized(QString::NormalizationForm_C).toUcs4()) {
        const QString written = QString::fromUcs4(&character, 1);
        // A mark with no earlier cell to join, as at the very start of the text, becomes a cell of
        // its own, and not a box, since a mark is not a letter.
        if (isMark(QChar::category(character)) && !cells.empty()) {
            cells.back().text += written;
        } else {
            // Only a letter opens a box; a blank, hyphen or digit is still a cell, so the row
            // keeps its place without asking for it.
            cells.push_back({written, QChar::isLetter(character)});
        }
    }
    return cells;
}

// The letters of the cells that are boxes.
QStringList boxed(const std::vector<Cell> &cells)
{
    QStringList letters;
    for (const Cell &cell : cells) {
        if (cell.box) {
            letters << cell.text;
        }
    }
    return letters;
}

} // namespace

QStringList Row::letters() const
{
    return boxed(cells);
}

int Row::lead() const
{
    // When no cell is a box, find_if reaches the end and lead is the number of cells; for "-да"
    // the cells are '-', 'д', 'а' and lead is 1.
    const auto first =
        std::find_if(cells.begin(), cells.end(), [](const Cell &cell) { return cell.box; });
    return static_cast<int>(first - cells.begin());
}

std::vector<Cell> CellsOf(const QString &word)
{
    return clusters(word.trimmed());
}

QStringList LettersOf(const QString &typed)
{
    return boxed(clusters(typed));
}

Typing TypedInto(const QString &text, qsizetype caret, qsizetype boxes)
{
    QStringList letters = LettersOf(text);
    // At the end of a full row, no letter follows the cursor: the one typed there is dropped.
    const qsizetype at = std::min(caret, letters.size());
    // Removes the letters past `boxes` that stand after the cursor; with 5 boxes, 6 letters and
    // caret 3, it drops the one letter at index 3, the one after the newly typed letter.
    letters.remove(at,
                   std::min(letters.size() - at, std::max<qsizetype>(0, letters.size() - boxes)));
    // With the cursor at the end (6 letters, caret 6), nothing was removed above, and this cut
    // drops the letter just typed; it also trims a paste that overflows.
    letters.resize(std::min(letters.size(), boxes));
    return {letters, std::min(caret, boxes)};
}

QString LetterCount(qsizetype letters)
{
    return QStringLiteral("%1 %2").arg(letters).arg(letters == 1 ? QStringLiteral("буква")
                                                                 : QStringLiteral("букви"));
}

QString RowName(const Row &row)
{
    return QStringLiteral("Дума %1: %2, %3")
        .arg(row.number)
        .arg(row.explanation, LetterCount(row.letters().size()));
}

QString AnswerSoFar(const QStringList &keys)
{
    // Each empty text is a row not yet solved: keys {"Х", "", "А", ""} give "Х А, още 2 букви".
    QStringList found = keys;
    found.removeAll(QString());
    const qsizetype missing = keys.size() - found.size();
    return QStringLiteral("Отговорът досега: %1%2.")
        .arg(found.join(u' '),
             missing > 0 ? QStringLiteral(", още ") + LetterCount(missing) : QString());
}

std::vector<Row> Rows(const board::Exercise &exercise)
{
    const board::MasterRows &rows = exercise.rows;
    std::vector<Row> crossword;
    for (std::size_t word = 0; word < rows.words.size(); ++word) {
        // A row's number is its key's value plus one, so the sort below puts the rows in the order
        // of the answer.
        const int key = board::KeyValue(rows.wordKeys[word]);
        Row row{key + 1,
                QString::fromStdString(rows.words[word]),
                {},
                -1,
                CellsOf(QString::fromStdString(rows.words[word]))};
        for (std::size_t explanation = 0; explanation < rows.explanations.size(); ++explanation) {
            // Every explanation with the same key is taken, so when two share a key the last one
            // wins, together with its picture.
            if (board::KeyValue(rows.explanationKeys[explanation]) == key) {
                row.explanation = QString::fromStdString(rows.explanations[explanation]);
                // Pictures run parallel to explanations, and an entry with no bytes counts as no
                // picture, leaving -1.
                if (explanation < exercise.pictures.size() &&
                    !exercise.pictures[explanation].bytes.empty()) {
                    row.picture = static_cast<int>(explanation);
                }
            }
        }
        crossword.push_back(row);
    }
    std::sort(crossword.begin(), crossword.end(),
              [](const Row &one, const Row &other) { return one.number < other.number; });
    return crossword;
}

Columns ColumnsOf(const std::vector<Row> &rows)
{
    int lead = 0;
    // tail counts the cells from the first box to the end; starting at 1 keeps count at least one.
    // Rows "-да" (lead 1, tail 2) and "котка" (lead 0, tail 5) give lead 1 and count 6.
    int tail = 1;
    for (const Row &row : rows) {
        lead = std::max(lead, row.lead());
        tail = std::max(tail, static_cast<int>(row.cells.size()) - row.lead());
    }
    return {lead, lead + tail};
}

Game::Game(std::vector<Row> rows) : m_rows(std::move(rows))
{
    for (const Row &row : m_rows) {
        const auto boxes = row.letters().size();
        // One empty text per box; m_checked starts equal, but check ignores a row with an empty
        // box anyway.
        m_entered.emplace_back(boxes, QString());
        m_checked.push_back(m_entered.back());
        // A word without a letter has nothing to write: it stands solved.
        m_solved.push_back(boxes == 0);
    }
}

std::size_t Game::index(int row) const
{
    // Every per-row access goes through here, so a bad row throws out_of_range instead of reading
    // past the vectors.
    if (row < 0 || static_cast<std::size_t>(row) >= m_rows.size()) {
        throw std::out_of_range("no such row of the crossword");
    }
    return static_cast<std::size_t>(row);
}

games::Move Game::move(games::Verdict verdict, const QString &said) const
{
    return {verdict, said, {}, -1, progress()};
}

games::Move Game::type(int row, const QString &typed)
{
    if (solved(row)) {
        return move(games::Verdict::None, {});
    }
    QStringList letters = LettersOf(typed);
    // Pads missing boxes with empty texts, which keeps check from judging, or drops letters beyond
    // the boxes.
    letters.resize(m_rows[index(row)].letters().size());
    m_entered[index(row)] = letters;
    return check(row);
}

games::Move Game::hint(int row)
{
    const QStringList letters = m_rows[index(row)].letters();
    QStringList &entered = m_entered[index(row)];
    qsizetype box = 0;
    // Finds the first box whose entry differs from the word's letter, case aside; an empty box
    // differs too.
    while (box < letters.size() && entered[box].toLower() == letters[box].toLower()) {
        ++box;
    }
    if (solved(row) || box == letters.size()) {
        return move(games::Verdict::None, {});
    }
    ++m_wrongTries;
    entered[box] = letters[box];
    // The hinted letter may complete the row: Right, or Wrong at one more wrong try if another box
    // is wrong; only when nothing is judged does the hint say the letter.
    games::Move checked = check(row);
    if (checked.verdict != games::Verdict::None) {
        return checked;
    }
    return move(games::Verdict::None, QStringLiteral("Ред %1: буква %2 е «%3».")
                                          .arg(m_rows[index(row)].number)
                                          .arg(box + 1)
                                          .arg(letters[box]));
}

games::Move Game::check(int row)
{
    const QStringList &entered = m_entered[index(row)];
    // Comparing with the last checked text keeps the same wrong word from costing a second try.
    if (entered.contains(QString()) || entered == m_checked[index(row)]) {
        return move(games::Verdict::None, {});
    }
    m_checked[index(row)] = entered;
    const Row &shown = m_rows[index(row)];
    const QStringList letters = shown.letters();
    for (qsizetype box = 0; box < letters.size(); ++box) {
        if (entered[box].toLower() != letters[box].toLower()) {
            ++m_wrongTries;
            return move(games::Verdict::Wrong,
                        QStringLiteral("Ред %1: думата не е вярна.").arg(shown.number));
        }
    }
    // A solved row shows its word as it is written.
    m_entered[index(row)] = letters;
    m_solved[index(row)] = true;
    // The move carries the row's first letter for the key column, and its slot, the number less
    // one.
    return {games::Verdict::Right,
            QStringLiteral("%1: буква %2, %3 от %4")
                .arg(shown.word.trimmed(), letters.first())
                .arg(shown.number)
                .arg(m_rows.size()),
            letters.first(), shown.number - 1, progress()};
}

void Game::resume(const std::vector<int> &numbers, int wrongTries)
{
    *this = Game(m_rows);
    // The new Game resets entries, solved rows and tries; numbers that match no row are ignored.
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        if (std::find(numbers.begin(), numbers.end(), m_rows[row].number) != numbers.end()) {
            m_entered[row] = m_rows[row].letters();
            m_checked[row] = m_entered[row];
            m_solved[row] = true;
        }
    }
    m_wrongTries = wrongTries;
}

QStringList Game::keyColumn() const
{
    QStringList column;
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        const QStringList letters = m_rows[row].letters();
        // A solved row without letters still gives an empty text.
        column << (m_solved[row] && !letters.isEmpty() ? letters.first() : QString());
    }
    return column;
}

games::Progress Game::progress() const
{
    games::Progress progress{{}, static_cast<int>(m_rows.size()), m_wrongTries};
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        if (m_solved[row]) {
            progress.filled.push_back(m_rows[row].number - 1);
        }
    }
    return progress;
}

bool Game::finished() const
{
    // With no rows, all_of is true, so such a game is finished from the start.
    return std::all_of(m_solved.begin(), m_solved.end(), [](bool solved) { return solved; });
}

} // namespace crossword
