// SPDX-FileCopyrightText: 2026 The acronym authors
// SPDX-License-Identifier: MIT

#pragma once

#include "content.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QSize>
#include <QString>
#include <variant>
#include <vector>

/// The pictures that a puzzle file gives its explanations: what they may be, and how a picture
/// line names one.
namespace puzzle {

constexpr qsizetype maxPictureBytes = 512 * 1024;
constexpr int maxPictureSide = 4096;
/// The size within which a picture shows in its row.
constexpr QSize rowPictureSize(32, 24);

/// The format that a picture's first bytes name, as Qt's image readers call it ("jpeg", "png",
/// "webp"); empty for any other kind of file.
QByteArray PictureFormat(QByteArrayView bytes);

/// The picture that `bytes` hold, or why they are none that a puzzle takes: another kind of file
/// (JPEG, PNG and WebP are known by their bytes, never by a name), more than 512 KiB, more than
/// 4096 pixels a side, or a picture that does not decode whole: a header that its decoder does
/// not read, or a file that its format's structure does not fill to the end (a JPEG's segments
/// and scans to its end marker, a PNG's chunks with their checksums, a WebP's chunks). Not a pixel
/// is decoded: RowPictures does that for the window.
std::variant<board::Picture, QString> PictureOf(QByteArrayView bytes);

/// The picture's size upright, as a phone's photo is meant to be seen (its EXIF orientation
/// applied), from its header alone; invalid when the header gives none.
QSize UprightSize(QByteArrayView bytes);

/// The picture decoded once, upright, within `box` and never larger than it is; a null image when
/// it does not decode.
QImage DecodedPicture(QByteArrayView bytes, const QSize &box);

/// What a picture line names: a data: address with the picture's bytes, or a file.
struct PictureName
{
    QString file;     // relative to the puzzle's folder; empty for a data: address
    QByteArray bytes; // a data: address's
};

/// Reads the value of a picture line: "data:image/png;base64,…" or a file's name. A data:
/// address that is not base64 is the reason returned.
std::variant<PictureName, QString> ReadPictureName(const QString &value);

/// A picture as a data: address, as the editors save it.
QString DataAddress(const board::Picture &picture);

} // namespace puzzle
