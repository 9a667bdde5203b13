// SPDX-FileCopyrightText: 2026 The acronym authors
// SPDX-License-Identifier: MIT

#include "puzzle_identifier.h"

#include "board.h"
#include "pictures.h"

#include <QStringList>
#include <zlib.h>

namespace puzzle {

namespace {

// How to play, in the words that the game's page gave a puzzle without instructions of its own
// when identifiers were first made: they stay as they were, whatever the page says now.
QStringList firstPlayInstructions(std::size_t letters)
{
    return {
        QStringLiteral("Избери дума и нейното пояснение и натисни «Избрах»."),
        QStringLiteral("Ако двете си отговарят, първата буква на думата застава на мястото си "
                       "в третия списък, а двата реда изчезват. Ако не си отговарят, опитай "
                       "отново."),
        QStringLiteral("Така буква по буква се подрежда отговорът. Той има %1 букви.").arg(letters),
        QStringLiteral("«Чисти» започва отначало.")};
}

// A text as a JSON string, as Qt writes one, with every '<' escaped too.
QString identifiedText(const QString &text)
{
    constexpr QStringView escaped = u"\"\\\b\f\n\r\t";
    constexpr QStringView escapes = u"\"\\bfnrt";
    QString json(u'"');
    for (const QChar character : text) {
        const char16_t code = character.unicode();
        if (const qsizetype at = escaped.indexOf(character); at >= 0) {
            json += u'\\';
            json += escapes[at];
        } else if (code < 0x20 || code == u'<') {
            json += QStringLiteral("\\u%1").arg(static_cast<uint>(code), 4, 16, QChar(u'0'));
        } else {
            json += character;
        }
    }
    return json + u'"';
}

// Rows of a column as JSON: each one's key, its picture as a data: address where `pictures` give
// one, and its text.
QString identifiedRows(const std::vector<std::string> &texts, const std::vector<std::string> &keys,
                       const std::vector<board::Picture> &pictures = {})
{
    QStringList rows;
    for (std::size_t row = 0; row < texts.size(); ++row) {
        QString json = QStringLiteral("{\"key\":") + QString::number(board::KeyValue(keys[row]));
        if (row < pictures.size() && !pictures[row].bytes.empty()) {
            json += QStringLiteral(",\"picture\":") + identifiedText(DataAddress(pictures[row]));
        }
        rows << json + QStringLiteral(",\"text\":") +
                    identifiedText(QString::fromStdString(texts[row])) + u'}';
    }
    return u'[' + rows.join(u',') + u']';
}

} // namespace

QString Identifier(const board::Exercise &exercise)
{
    // The JSON that the game's page carried when identifiers were first made, its keys in
    // alphabetical order, and its texts as QString holds them (without a byte-order mark at their
    // start). A page may carry more since; this stays as it is.
    const board::MasterRows &rows = exercise.rows;
    QStringList paragraphs;
    for (const std::string &paragraph : exercise.instructions) {
        paragraphs << QString::fromStdString(paragraph);
    }
    if (paragraphs.isEmpty()) {
        paragraphs = firstPlayInstructions(rows.words.size());
    }
    QStringList instructions;
    for (const QString &paragraph : paragraphs) {
        instructions << identifiedText(paragraph);
    }
    const QByteArray puzzle =
        QStringList{QStringLiteral("{\"answer\":") +
                        identifiedText(QString::fromStdString(exercise.answer)),
                    QStringLiteral("\"explanations\":") +
                        identifiedRows(rows.explanations, rows.explanationKeys, exercise.pictures),
                    QStringLiteral("\"instructions\":[") + instructions.join(u',') + u']',
                    QStringLiteral("\"slots\":") + QString::number(rows.words.size()),
                    QStringLiteral("\"title\":") +
                        identifiedText(QString::fromStdString(exercise.title)),
                    QStringLiteral("\"words\":") + identifiedRows(rows.words, rows.wordKeys) + u'}'}
            .join(u',')
            .toUtf8();
    const uLong sum =
        crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef *>(puzzle.constData()),
              static_cast<uInt>(puzzle.size()));
    return QStringLiteral("acronym-%1").arg(sum, 8, 16, QChar(u'0'));
}

} // namespace puzzle
