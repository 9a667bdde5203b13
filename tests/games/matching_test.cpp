// SPDX-FileCopyrightText: 2026 The acronym authors
// SPDX-License-Identifier: MIT

#include "board.h"
#include "content.h"
#include "matching.h"
#include "puzzle_file.h"
#include "session.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

// The row of `column` that shows `text`, or -1.
int rowOf(const board::ListColumn &column, const QString &text)
{
    // A linear search over the shown strings; the first row showing the text wins.
    for (int row = 0; row < column.ListCount(); ++row) {
        if (QString::fromStdString(column.List(row)) == text) {
            return row;
        }
    }
    return -1;
}

} // namespace

// The games that the window and the pages play too, played here by the rules alone, on a board in
// memory.
class MatchingTest : public QObject
{
    Q_OBJECT

private slots:
    void playsTheSharedGames_data();
    void playsTheSharedGames();
};

void MatchingTest::playsTheSharedGames_data()
{
    QTest::addColumn<QJsonObject>("game");
    QFile file(QStringLiteral(GAMES_FOLDER "/games.json"));
    // Unlike the crossword table, an unreadable games file fails here rather than running with no
    // rows.
    QVERIFY(file.open(QIODevice::ReadOnly));
    for (const QJsonValue game : QJsonDocument::fromJson(file.readAll())["games"].toArray()) {
        QTest::newRow(qPrintable(game["name"].toString())) << game.toObject();
    }
}

void MatchingTest::playsTheSharedGames()
{
    QFETCH(QJsonObject, game);
    const QString file = game["puzzle"].toString();
    const board::Exercise exercise =
        file.isEmpty() ? board::BuiltInExercise()
                       : puzzle::LoadPuzzle(QStringLiteral(GAMES_FOLDER "/") + file).exercise;
    // The board lives in memory; masters are filled from the exercise rows and then reset before
    // play, and the rules are sized by List3's slot count.
    board::MemoryBoard memory;
    const board::Board board = memory.board();
    board::FillMasters(board, exercise.rows);
    board::ResetBoard(board);
    games::Matching played(board.List3().ListCount());
    // Holds the last non-empty message across steps, since a move that says nothing keeps the one
    // before.
    QString said;
    // Every finish adds an end message here, so a game that finishes twice is caught by the final
    // compare.
    QStringList ends;
    int at = 0;
    for (const QJsonValue step : game["steps"].toArray()) {
        // A reset step clears both the board and the rules' state, so neither keeps picks from
        // before.
        if (step["reset"].toBool()) {
            board::ResetBoard(board);
            played.reset();
        } else {
            // Selects in each List1 column the row showing the chosen text; CheckChoice then reads
            // both selections off the board for judge.
            board.List1(0).ListIndex(rowOf(board.List1(0), step["choose"][0].toString()));
            board.List1(1).ListIndex(rowOf(board.List1(1), step["choose"][1].toString()));
            const games::Move move = played.judge(board::CheckChoice(board));
            said = move.said.isEmpty() ? said : move.said;
            if (move.progress.finished()) {
                ends << games::EndMessage(QString::fromStdString(exercise.answer),
                                          move.progress.wrongTries);
            }
        }
        QString spelled;
        for (int slot = 0; slot < board.List3().ListCount(); ++slot) {
            spelled += QString::fromStdString(board.List3().List(slot));
        }
        // All four values go in one list so a mismatch prints the step number beside the slots,
        // row count and message; an absent "said" defaults to the current message and so always
        // matches.
        const QStringList seen{QStringLiteral("step %1").arg(++at), spelled,
                               QString::number(board.List1(0).ListCount()), said};
        const QStringList expected{seen[0], step["slots"].toString(),
                                   QString::number(step["rows"].toInt()),
                                   step["said"].toString(said)};
        QCOMPARE(seen, expected);
    }
    // Exactly one end message is expected over the whole game.
    QCOMPARE(ends, QStringList{game["end"].toString()});
}

QTEST_GUILESS_MAIN(MatchingTest)
#include "matching_test.moc"
