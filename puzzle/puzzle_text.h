// SPDX-FileCopyrightText: 2026 The acronym authors
// SPDX-License-Identifier: MIT

#pragma once

#include "content.h"
#include "puzzle_file.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

/// The writer of puzzles' text: what the editors save, and what a link carries. The reader reads
/// it back.
namespace puzzle {

/// The comment line that stands before a row without a letter in its text.
inline constexpr char16_t noLetter[] = u"#~ без буква";

/// One pair as the teacher types it. A lettered row stands for the next letter of the answer; a
/// row without a letter holds text that an answer's letter left behind.
struct Row
{
    QString word;
    QString explanation;
    bool lettered = true;
    QStringList notes; // the comment lines before it in its text
    QString picture;   // its explanation's: a data: address, or a file still to be read
    /// What the reader finds of a data: picture, found once, when it came: empty when the reader
    /// takes it; none until it is checked.
    std::optional<QString> checked = {};

    /// Rows are the same when their texts are: the picture's check aside.
    bool operator==(const Row &other) const;
    bool isEmpty() const;
};

/// A puzzle as its text says it, whether or not the reader accepts it yet: what an editor makes.
/// While the answer has letters, its lettered rows stand for them in order.
struct Draft
{
    QString title;
    QStringList instructions; // one paragraph each
    QString answer;
    QList<Row> rows;
    QStringList comments; // the text's comment lines that stand before no row

    bool operator==(const Draft &) const = default;
};

/// A draft's text line by line, and where each line comes from: a row's index, or a Place.
struct DraftLines
{
    enum Place
    {
        Elsewhere = -1,
        Title = -2,
        Answer = -3,
        Instructions = -4,
        Picture = -5 // a picture line's key; the line's place is its row's
    };

    QStringList lines;
    QList<int> places;
};

/// The draft's text: its comments, title, answer and instructions, then one pair a line, each
/// picture on the line after its pair. A row without a letter is marked by noLetter. With
/// `checked`, a data: picture that was checked is written short, and what was found of it is given
/// by the picture line's number.
DraftLines Written(const Draft &draft, CheckedPictures *checked = nullptr);
/// The draft's text in UTF-8, each line ended by '\n'.
QByteArray DraftText(const Draft &draft);
/// The draft of an exercise: its rows in the answer's order, with their pictures.
Draft DraftOf(const board::Exercise &exercise);

} // namespace puzzle
