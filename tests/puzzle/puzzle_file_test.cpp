// SPDX-FileCopyrightText: 2026 The acronym authors
// SPDX-License-Identifier: MIT

#include "content.h"
#include "drawn_pictures.h"
#include "puzzle_file.h"
#include "puzzle_identifier.h"
#include "translations.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Text in one of the encodings that teachers' editors save. windows-1251 here knows only
// Cyrillic, ASCII and the few signs the tables use.
QByteArray encoded(const QString &text, const QString &encoding)
{
    // UTF-16 text is written without a byte-order mark here, because bytesOf puts the mark in
    // front itself.
    if (encoding == "UTF-16LE" || encoding == "UTF-16BE") {
        QStringEncoder encoder(encoding == "UTF-16LE" ? QStringEncoder::Utf16LE
                                                      : QStringEncoder::Utf16BE);
        return encoder(text);
    }
    if (encoding == "windows-1251") {
        // Outside ASCII and the 0x410–0x44f block, only these six characters have a byte. Any
        // other character becomes '?', so a table entry cannot smuggle in a character that
        // windows-1251 lacks.
        const QHash<QChar, char> signs{{u'«', '\xab'}, {u'»', '\xbb'}, {u'Ё', '\xa8'},
                                       {u'ё', '\xb8'}, {u'№', '\xb9'}, {u'—', '\x97'}};
        QByteArray bytes;
        for (const QChar character : text) {
            const char16_t code = character.unicode();
            // The 0x410–0x44f block maps in order onto 0xc0 upward: 0x410 gives 0xc0, and 0x44f
            // gives 0xc0 + 0x3f = 0xff.
            bytes += code < 0x80                      ? static_cast<char>(code)
                     : code >= 0x410 && code <= 0x44f ? static_cast<char>(0xc0 + code - 0x410)
                                                      : signs.value(character, '?');
        }
        return bytes;
    }
    // Any other encoding name, "UTF-8 with BOM" included, is written as UTF-8.
    return text.toUtf8();
}

// The bytes of a file of the shared table: the repository's file that it names, or its text in
// its encoding, after the byte-order mark that editors write, with each "\xHH" as that byte;
// then its generated pairs and what follows.
QByteArray bytesOf(const QJsonObject &file)
{
    if (file.contains("file")) {
        // A named file is read from the source tree as it stands, with no mark, escapes or pairs
        // added. If it cannot be opened, the parser gets empty bytes.
        QFile named(QStringLiteral(SOURCE_FOLDER "/") + file["file"].toString());
        return named.open(QIODevice::ReadOnly) ? named.readAll() : QByteArray();
    }
    const QString encoding = file["encoding"].toString(QStringLiteral("UTF-8"));
    const QHash<QString, QByteArray> marks{
        {"UTF-8 with BOM", "\xef\xbb\xbf"}, {"UTF-16LE", "\xff\xfe"}, {"UTF-16BE", "\xfe\xff"}};
    // Plain UTF-8 and windows-1251 are not in the hash, so value() gives an empty array and the
    // file starts without a mark.
    QByteArray bytes = marks.value(encoding);
    // Only lowercase hex digits match, so "\xFF" in the table stays four characters of text.
    static const QRegularExpression raw(QStringLiteral(R"(\\x([0-9a-f]{2}))"));
    QString text = file["text"].toString();
    // FilesOf runs on the same "files" object as in readsTheSharedFiles. The text handed to
    // WithDataAddresses and the pictures written into the folder therefore come from one source.
    const QHash<QString, QByteArray> files = checks::FilesOf(file["files"].toObject());
    text = checks::WithDataAddresses(text, files);
    qsizetype done = 0;
    // The text between escapes is encoded, while each escape goes in as its raw byte. For example,
    // "а\x00б" gives encoded("а"), the byte 0, then encoded("б"). This lets an entry hold bytes
    // that its encoding could never produce.
    for (const QRegularExpressionMatch &match : raw.globalMatch(text)) {
        bytes += encoded(text.sliced(done, match.capturedStart() - done), encoding);
        bytes += static_cast<char>(match.captured(1).toInt(nullptr, 16));
        done = match.capturedEnd();
    }
    bytes += encoded(text.sliced(done), encoding);
    // A missing "pairs" key reads as 0, so no pairs are added. With 2, the lines "дума0 =
    // обяснение 0" and "дума1 = обяснение 1" follow in UTF-8, whatever the file's encoding.
    for (int pair = 0; pair < file["pairs"].toInt(); ++pair) {
        bytes += QStringLiteral("дума%1 = обяснение %1\n").arg(pair).toUtf8();
    }
    // "then" is appended last and always in UTF-8; when it is absent, an empty string is added.
    return bytes + file["then"].toString().toUtf8();
}

// Converts each string as UTF-8 and keeps the order. An empty vector gives an empty list, which
// joins to an empty fact.
QStringList textsOf(const std::vector<std::string> &texts)
{
    QStringList list;
    for (const std::string &text : texts) {
        list << QString::fromStdString(text);
    }
    return list;
}

} // namespace

// Qt Test runs the private slots in the order declared, and each _data slot fills the rows of the
// slot with the same name.
class PuzzleFileTest : public QObject
{
    Q_OBJECT

private slots:
    // In English first; then the shared table installs the Bulgarian translation.
    void namesTheLetterInEnglish_data();
    void namesTheLetterInEnglish();
    void refusesBadFiles_data();
    void refusesBadFiles();
    void refusesTheFirstProblemOfPictures_data();
    void refusesTheFirstProblemOfPictures();
    void reproducesTheBuiltInPuzzle();
    void readsTheSharedFiles_data();
    void readsTheSharedFiles();
};

void PuzzleFileTest::readsTheSharedFiles_data()
{
    // The reasons as a Bulgarian teacher reads them, as the editor's page gives them.
    static const bool bulgarian = [] {
        InstallTranslations(*QCoreApplication::instance(),
                            QLocale(QLocale::Bulgarian, QLocale::Bulgaria));
        return true;
    }();
    QVERIFY(bulgarian);
    QTest::addColumn<QJsonObject>("file");
    QFile table(QStringLiteral(SOURCE_FOLDER "/tests/puzzle/puzzle_files.json"));
    QVERIFY(table.open(QIODevice::ReadOnly));
    // Each entry of "files" becomes one row named by its "name". A table that does not parse gives
    // an empty array and so no rows.
    for (const QJsonValue file : QJsonDocument::fromJson(table.readAll())["files"].toArray()) {
        QTest::newRow(qPrintable(file["name"].toString())) << file.toObject();
    }
}

// The editor's page reads the same table; each fact is compared as one line that names it.
void PuzzleFileTest::readsTheSharedFiles()
{
    QFETCH(QJsonObject, file);
    QStringList seen;
    // The folder and everything written into it are removed when the test function returns.
    const QTemporaryDir folder;
    const QHash<QString, QByteArray> files = checks::FilesOf(file["files"].toObject());
    // Each picture is written under its key beside t.txt, where FilesBeside for that path looks
    // for it.
    for (auto picture = files.begin(); picture != files.end(); ++picture) {
        QFile out(folder.filePath(picture.key()));
        // A short write fails here, so the parser never sees a truncated picture by accident.
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(picture.value()) == picture->size());
    }
    try {
        const puzzle::Puzzle read = puzzle::ParsePuzzle(
            bytesOf(file), QStringLiteral("t.txt"), puzzle::FilesBeside(folder.filePath("t.txt")));
        const board::Exercise &exercise = read.exercise;
        QStringList pictures;
        for (const board::Picture &picture : exercise.pictures) {
            // A picture without a type shows as "-". Otherwise its type loses its first six
            // characters.
            pictures << (picture.type.empty() ? QStringLiteral("-")
                                              : QString::fromStdString(picture.type).sliced(6));
        }
        const QHash<QString, QStringList> facts{
            {"read", {puzzle::EncodingName(read.encoding)}},
            {"answer", {QString::fromStdString(exercise.answer)}},
            {"title", {QString::fromStdString(exercise.title)}},
            {"instructions", textsOf(exercise.instructions)},
            {"words", textsOf(exercise.rows.words)},
            {"wordKeys", textsOf(exercise.rows.wordKeys)},
            {"explanations", textsOf(exercise.rows.explanations)},
            {"explanationKeys", textsOf(exercise.rows.explanationKeys)},
            {"pictures", pictures},
            {"identifier", {puzzle::Identifier(exercise)}}};
        // Every file that parses must have a caption equal to its title, whether or not the entry
        // names either.
        QCOMPARE(exercise.caption, exercise.title);
        for (auto fact = facts.begin(); fact != facts.end(); ++fact) {
            // Only the facts that an entry names are compared, so an entry can check just its
            // title or just its refusal.
            if (file.contains(fact.key())) {
                seen << fact.key() + QStringLiteral(": ") + fact.value().join(" | ");
            }
        }
    } catch (const puzzle::PuzzleError &error) {
        // Only PuzzleError is caught here. A refusal becomes one line, for example "refused: 3 |
        // reason", in the same form as the entry's "refused" pair.
        seen << QStringLiteral("refused: %1 | %2").arg(error.line()).arg(error.reason());
    }
    QStringList wanted;
    for (const QString &key : file.keys()) {
        const QJsonValue value = file[key];
        // "refused" holds [line, reason], and the line is turned into the same string as at the
        // catch.
        if (key == "refused") {
            wanted << QStringLiteral("refused: %1 | %2")
                          .arg(value[0].toInt())
                          .arg(value[1].toString());
        } else if (!QStringList{"name", "file", "text", "encoding", "pairs", "then", "files"}
                        .contains(key)) {
            const QVariantList values =
                value.isArray() ? value.toArray().toVariantList() : QVariantList{value.toVariant()};
            wanted << key + QStringLiteral(": ") + QVariant(values).toStringList().join(" | ");
        }
    }
    // Sorting removes the hash's and the JSON object's orders. Joining both lists makes a failure
    // print every line that differs.
    seen.sort();
    wanted.sort();
    QCOMPARE(seen.join(u'\n'), wanted.join(u'\n'));
}

void PuzzleFileTest::refusesBadFiles_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file at all
    QTest::addColumn<QString>("message");    // after the file's path

    // Empty content means the file is never created, so LoadPuzzle gets a path that does not
    // exist.
    QTest::addRow("missing") << QByteArray() << ": cannot be read: No such file or directory";
    // This is one byte over the limit: 1024 × 1024 + 1 = 1048577 bytes.
    QTest::addRow("over 1 MiB") << QByteArray(1024 * 1024 + 1, '#') << ": is larger than 1 MiB";
}

void PuzzleFileTest::refusesBadFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("puzzle.txt"));
    // An empty but existing file therefore cannot be a row of this table.
    if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    try {
        puzzle::LoadPuzzle(path);
        QFAIL("no PuzzleError");
    } catch (const puzzle::PuzzleError &error) {
        // The whole message is compared, so it must begin with the full path that was passed.
        QCOMPARE(QString::fromUtf8(error.what()), path + message);
    }
}

void PuzzleFileTest::refusesTheFirstProblemOfPictures_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");
    QString nine;
    for (int pair = 1; pair <= 9; ++pair) {
        nine += QStringLiteral("дума%1 = обяснение %1\nкартина: @data:%2@\n")
                    .arg(pair)
                    .arg(pair == 7 || pair == 9 ? "cut" : "whole");
    }
    QTest::addRow("nine, the seventh and the ninth cut") << nine << 14;
    QTest::addRow("a cut one, then a line without =") << "а = б\nкартина: @data:cut@\nв\n" << 2;
    QTest::addRow("a whole one, then a line without =") << "а = б\nкартина: @data:whole@\nв\n" << 3;
    // The file holds only one pair, yet the line reported is the cut picture's.
    QTest::addRow("a cut one, and one pair alone") << "а = б\nкартина: @data:cut@\n" << 2;
}

// The pictures are decoded together after the lines are read; the reader still refuses the
// problem that it meets first.
void PuzzleFileTest::refusesTheFirstProblemOfPictures()
{
    QFETCH(QString, text);
    QFETCH(int, line);
    const QByteArray whole = checks::Drawn("jpeg");
    const QHash<QString, QByteArray> files{{"whole", whole},
                                           {"cut", whole.first(whole.size() / 2)}};
    try {
        puzzle::ParsePuzzle(checks::WithDataAddresses(text, files).toUtf8(), "t.txt");
        QFAIL("no PuzzleError");
    } catch (const puzzle::PuzzleError &error) {
        // Only the line is compared; the reason is not.
        QCOMPARE(error.line(), line);
    }
}

void PuzzleFileTest::reproducesTheBuiltInPuzzle()
{
    // The shipped file must give the same exercise as the one built into the program.
    const puzzle::Puzzle shipped = puzzle::LoadPuzzle(QStringLiteral(PUZZLES_DIR "/khan.acronym"));
    board::MasterRows builtIn = board::BuiltInPuzzle();
    builtIn.words[2] = "Евридика"; // the file's texts are trimmed
    QCOMPARE(shipped.exercise.rows.words, builtIn.words);
    QCOMPARE(shipped.exercise.rows.explanations, builtIn.explanations);
    QCOMPARE(shipped.exercise.rows.wordKeys, builtIn.wordKeys);
    QCOMPARE(shipped.exercise.rows.explanationKeys, builtIn.explanationKeys);
    // The answer is compared as written in the file, including its blank.
    QCOMPARE(shipped.exercise.answer, "хан Тервел");
    QCOMPARE(shipped.exercise.title, board::BuiltInExercise().title);
    QCOMPARE(shipped.exercise.instructions, board::BuiltInExercise().instructions);
    // Result lines sent for the built-in puzzle name it so; its blank sets it apart from the file.
    QCOMPARE(puzzle::Identifier(board::BuiltInExercise()), "acronym-84f771fa");
}

void PuzzleFileTest::namesTheLetterInEnglish_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("place");
    // The rows cover 1 to 3, the teens 11 to 13 that still take "th", 21 to 23 back on st, nd and
    // rd, and 40.
    for (const auto &[number, place] : {std::pair{1, "1st"},
                                        {2, "2nd"},
                                        {3, "3rd"},
                                        {4, "4th"},
                                        {11, "11th"},
                                        {12, "12th"},
                                        {13, "13th"},
                                        {21, "21st"},
                                        {22, "22nd"},
                                        {23, "23rd"},
                                        {40, "40th"}}) {
        // Each row is named by its number.
        QTest::addRow("%d", number) << number << place;
    }
}

// English says which letter with an ordinal; the shared table holds the Bulgarian words.
void PuzzleFileTest::namesTheLetterInEnglish()
{
    QFETCH(int, number);
    QFETCH(QString, place);
    // The letter is passed as "д" and appears in the message as «Д», while the word keeps its
    // case.
    QCOMPARE(
        puzzle::WrongLetter("ум", "д", number),
        QStringLiteral("«ум» does not start with «Д», the %1 letter of the answer").arg(place));
}

// This gives a QCoreApplication without a GUI, which is the instance that the translations are
// installed on.
QTEST_GUILESS_MAIN(PuzzleFileTest)
#include "puzzle_file_test.moc"
