// SPDX-FileCopyrightText: 2026 The acronym authors
// SPDX-License-Identifier: MIT

#include "crossword.h"
#include "puzzle_file.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

namespace {

// Reads the shared table from GAMES_FOLDER; a file that will not open yields an empty object, so
// each data function below then adds no rows.
QJsonObject table()
{
    QFile file(QStringLiteral(GAMES_FOLDER "/crosswords.json"));
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object()
                                          : QJsonObject();
}

// A row's cells as the table writes them: a box as □, any other character as it is.
QString drawn(const std::vector<crossword::Cell> &cells)
{
    QString text;
    for (const crossword::Cell &cell : cells) {
        // A cell that is not a box adds its whole text, so a cell holding several characters draws
        // all of them in place.
        text += cell.box ? QStringLiteral("□") : cell.text;
    }
    return text;
}

// Names looked up by the verdict's integer value, so their order has to follow the enum's: 0 is
// none, 1 wrong, 2 right.
const char *const verdicts[] = {"none", "wrong", "right"};

} // namespace

// The shared table of crosswords, which the pages' tests play too.
class CrosswordTest : public QObject
{
    Q_OBJECT

private slots:
    // Each _data slot fills the table that QTest runs the slot of the same name over, one row per
    // table entry.
    void makesTheSharedRows_data();
    void makesTheSharedRows();
    void playsTheSharedGames_data();
    void playsTheSharedGames();
    void keepsWhatIsTyped_data();
    void keepsWhatIsTyped();
};

void CrosswordTest::makesTheSharedRows_data()
{
    QTest::addColumn<QJsonObject>("row");
    for (const QJsonValue row : table()["rows"].toArray()) {
        // The word doubles as the row's tag in failure output.
        QTest::newRow(qPrintable(row["word"].toString())) << row.toObject();
    }
}

void CrosswordTest::makesTheSharedRows()
{
    QFETCH(QJsonObject, row);
    // The row is built from the word alone, its cells coming from CellsOf, so the three checks
    // test CellsOf's drawing, the lead, and that letters() agrees with LettersOf for the same
    // word.
    const crossword::Row made{
        1, row["word"].toString(), {}, -1, crossword::CellsOf(row["word"].toString())};
    QCOMPARE(drawn(made.cells), row["cells"].toString());
    QCOMPARE(made.lead(), row["lead"].toInt());
    QCOMPARE(crossword::LettersOf(row["word"].toString()), made.letters());
}

void CrosswordTest::playsTheSharedGames_data()
{
    QTest::addColumn<QJsonObject>("game");
    for (const QJsonValue game : table()["games"].toArray()) {
        QTest::newRow(qPrintable(game["name"].toString())) << game.toObject();
    }
}

void CrosswordTest::playsTheSharedGames()
{
    QFETCH(QJsonObject, game);
    // An empty or absent "puzzle" plays the built-in exercise; otherwise the named file is loaded
    // from GAMES_FOLDER.
    const QString file = game["puzzle"].toString();
    crossword::Game played(crossword::Rows(
        file.isEmpty() ? board::BuiltInExercise()
                       : puzzle::LoadPuzzle(QStringLiteral(GAMES_FOLDER "/") + file).exercise));
    int at = 0;
    for (const QJsonValue step : game["steps"].toArray()) {
        const QString where = QStringLiteral("step %1").arg(++at);
        // Stays -1 for a resume step, which skips the progress check below.
        int row = -1;
        games::Move outcome;
        // A step either types, as [row number, text], or hints a row number, or resumes; row
        // numbers in the table count from 1, so [2, "AB"] types into row index 1.
        if (step["type"].isArray()) {
            row = step["type"][0].toInt() - 1;
            outcome = played.type(row, step["type"][1].toString());
        } else if (step["hint"].isDouble()) {
            row = step["hint"].toInt() - 1;
            outcome = played.hint(row);
        } else {
            // A resume returns no move, so the checks below compare the step's verdict and said
            // against a default-constructed outcome.
            std::vector<int> numbers;
            for (const QJsonValue number : step["resume"].toArray()) {
                numbers.push_back(number.toInt());
            }
            // The restored wrong tries come from the same field that is checked after the step, so
            // a resume must keep the count it is given.
            played.resume(numbers, step["wrongTries"].toInt());
        }
        QVERIFY2(verdicts[static_cast<int>(outcome.verdict)] == step["verdict"].toString(),
                 qPrintable(where));
        QCOMPARE(outcome.said, step["said"].toString());
        QStringList keys = played.keyColumn();
        // The pattern matches only empty strings, turning each blank key into a space so every key
        // keeps one character in the joined text: keys A, "", C compare as "A C".
        keys.replaceInStrings(QRegularExpression(QStringLiteral("^$")), QStringLiteral(" "));
        QCOMPARE(keys.join(QString()), step["keys"].toString());
        QCOMPARE(played.wrongTries(), step["wrongTries"].toInt());
        QCOMPARE(played.finished(), step["finished"].toBool());
        if (row >= 0) {
            // Only type and hint steps return a progress, and it must agree with the game's own
            // finished state.
            QCOMPARE(outcome.progress.finished(), played.finished());
        }
        if (step["answer"].isString()) {
            QCOMPARE(crossword::AnswerSoFar(played.keyColumn()), step["answer"].toString());
        }
        if (step["entered"].isString()) {
            QStringList entered = played.entered(row);
            // Empty entries show as "_" so the joined string keeps one character per place.
            entered.replaceInStrings(QRegularExpression(QStringLiteral("^$")), QStringLiteral("_"));
            QCOMPARE(entered.join(QString()), step["entered"].toString());
        }
    }
}

void CrosswordTest::keepsWhatIsTyped_data()
{
    QTest::addColumn<QJsonObject>("typing");
    for (const QJsonValue typing : table()["typing"].toArray()) {
        QTest::newRow(qPrintable(typing["name"].toString())) << typing.toObject();
    }
}

void CrosswordTest::keepsWhatIsTyped()
{
    QFETCH(QJsonObject, typing);
    // The entry gives the typed text, the caret position and the number of boxes; TypedInto
    // returns the letters kept and where the caret ends.
    const crossword::Typing kept = crossword::TypedInto(
        typing["text"].toString(), typing["caret"].toInt(), typing["boxes"].toInt());
    QCOMPARE(kept.letters.join(QString()), typing["kept"].toString());
    QCOMPARE(kept.caret, typing["caretAfter"].toInt());
}

QTEST_GUILESS_MAIN(CrosswordTest)
#include "crossword_test.moc"
