// SPDX-FileCopyrightText: 2026 The acronym authors
// SPDX-License-Identifier: MIT

#include "pictures.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QtEndian>
#include <cstdint>
#include <zlib.h>

namespace puzzle {

QByteArray PictureFormat(QByteArrayView bytes)
{
    if (bytes.startsWith("\xFF\xD8\xFF")) {
        return "jpeg";
    }
    if (bytes.startsWith("\x89PNG\r\n\x1A\n")) {
        return "png";
    }
    if (bytes.size() >= 12 && bytes.first(4) == "RIFF" && bytes.sliced(8, 4) == "WEBP") {
        return "webp";
    }
    return {};
}

namespace {

std::uint32_t bigEndian32(QByteArrayView bytes, qsizetype at)
{
    return qFromBigEndian<quint32>(bytes.data() + at);
}

// Where the coded data of a JPEG's scan, from `at`, ends: at the next marker, for the data holds
// 0xFF only before a zero byte or a restart marker; -1 when no marker follows.
qsizetype codedDataEnd(QByteArrayView bytes, qsizetype at)
{
    for (at = bytes.indexOf(char(0xFF), at); at >= 0 && at + 1 < bytes.size();
         at = bytes.indexOf(char(0xFF), at + 2)) {
        const auto after = uchar(bytes[at + 1]);
        if (after != 0x00 && (after < 0xD0 || after > 0xD7)) {
            return at;
        }
    }
    return -1;
}

// Whether a JPEG marker stands alone, with no length and no segment after it.
bool standsAlone(uchar marker)
{
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

// Whether a JPEG marker starts a frame, of any of its coding processes.
bool startsFrame(uchar marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Whether a JPEG's segments follow each other to its end-of-image marker, which ends the file: a
// frame header, then scans whose coded data runs on to the next marker.
bool jpegWhole(QByteArrayView bytes)
{
    bool framed = false;
    bool scanned = false;
    qsizetype at = 2; // after the start-of-image marker
    while (at >= 0 && at + 1 < bytes.size() && uchar(bytes[at]) == 0xFF) {
        const auto marker = uchar(bytes[at + 1]);
        if (marker == 0xD9) {
            return scanned && at + 2 == bytes.size();
        }
        if (marker == 0xFF || standsAlone(marker)) { // fill before a marker, or a bare marker
            at += marker == 0xFF ? 1 : 2;
            continue;
        }
        const qsizetype length =
            at + 4 <= bytes.size() ? qFromBigEndian<quint16>(bytes.data() + at + 2) : 0;
        if (length < 2 || at + 2 + length > bytes.size()) {
            return false;
        }
        at += 2 + length;
        framed = framed || startsFrame(marker);
        if (marker == 0xDA) {
            scanned = framed;
            at = framed ? codedDataEnd(bytes, at) : -1;
        }
    }
    return false;
}

// Whether a PNG's chunks, each with a right checksum, run from its header to its end chunk, which
// ends the file.
bool pngWhole(QByteArrayView bytes)
{
    bool data = false;
    for (qsizetype at = 8; at + 12 <= bytes.size();) {
        const qsizetype length = bigEndian32(bytes, at);
        if (length > bytes.size() - at - 12) {
            return false;
        }
        const QByteArrayView chunk = bytes.sliced(at + 4, 4 + length);
        if (crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef *>(chunk.data()),
                  uInt(chunk.size())) != bigEndian32(bytes, at + 8 + length)) {
            return false;
        }
        const QByteArrayView type = chunk.first(4);
        if ((at == 8) != (type == "IHDR")) {
            return false;
        }
        data = data || type == "IDAT";
        at += 12 + length;
        if (type == "IEND") {
            return data && at == bytes.size();
        }
    }
    return false;
}

// Whether a WebP's chunks fill the length that its header gives, to the byte.
bool webpWhole(QByteArrayView bytes)
{
    if (bytes.size() < 12 ||
        qFromLittleEndian<quint32>(bytes.data() + 4) + 8 != quint64(bytes.size())) {
        return false;
    }
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const quint64 length = qFromLittleEndian<quint32>(bytes.data() + at + 4);
        const quint64 next = quint64(at) + 8 + length + length % 2;
        if (next > quint64(bytes.size())) {
            return false;
        }
        at = qsizetype(next);
    }
    return at == bytes.size() && bytes.size() > 12;
}

// Whether the bytes hold all that their format says, to the end of the file. Decoders show a
// picture that was cut short without a word, its missing part grey; this walks the whole file
// without decoding a pixel, so that a puzzle with many photos opens at once.
bool whole(QByteArrayView bytes, const QByteArray &format)
{
    if (format == "jpeg") {
        return jpegWhole(bytes);
    }
    if (format == "png") {
        return pngWhole(bytes);
    }
    return webpWhole(bytes);
}

// A reader of the bytes, which it does not copy: they must outlive it. It is told their format,
// so that no other reader is tried (and loaded) first.
struct Reading
{
    explicit Reading(QByteArrayView bytes)
        : data(QByteArray::fromRawData(bytes.data(), bytes.size())), buffer(&data),
          reader(&buffer, PictureFormat(bytes))
    {
        reader.setAutoTransform(true);
    }

    // The picture's size as it will be read, upright.
    QSize upright() const
    {
        QSize size = reader.size();
        if (turned()) {
            size.transpose();
        }
        return size;
    }

    // Reads the picture upright, within `box` and never larger than it is.
    QImage read(const QSize &box)
    {
        const QSize size = upright();
        if (size.width() > box.width() || size.height() > box.height()) {
            QSize scaled = size.scaled(box, Qt::KeepAspectRatio).expandedTo({1, 1});
            if (turned()) {
                scaled.transpose();
            }
            reader.setScaledSize(scaled);
        }
        return reader.read();
    }

    bool turned() const
    {
        return reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    }

    QByteArray data;
    QBuffer buffer;
    QImageReader reader;
};

} // namespace

std::variant<board::Picture, QString> PictureOf(QByteArrayView bytes)
{
    if (bytes.size() > maxPictureBytes) {
        return QCoreApplication::translate("puzzle", "the picture is larger than 512 KiB");
    }
    const QByteArray format = PictureFormat(bytes);
    if (format.isEmpty()) {
        return QCoreApplication::translate("puzzle", "the picture is not a JPEG, PNG or WebP file");
    }
    Reading reading(bytes);
    const QSize size = reading.reader.size();
    if (size.width() > maxPictureSide || size.height() > maxPictureSide) {
        return QCoreApplication::translate("puzzle",
                                           "the picture is %1 × %2 pixels, more than %3 a side")
            .arg(size.width())
            .arg(size.height())
            .arg(maxPictureSide);
    }
    if (!size.isValid() || !whole(bytes, format)) {
        return QCoreApplication::translate("puzzle", "the picture does not decode whole");
    }
    return board::Picture{bytes.toByteArray().toStdString(), "image/" + format.toStdString()};
}

QSize UprightSize(QByteArrayView bytes)
{
    return Reading(bytes).upright();
}

QImage DecodedPicture(QByteArrayView bytes, const QSize &box)
{
    return Reading(bytes).read(box);
}

std::variant<PictureName, QString> ReadPictureName(const QString &value)
{
    if (!value.startsWith(QStringLiteral("data:"), Qt::CaseInsensitive)) {
        return PictureName{value, {}};
    }
    static const QRegularExpression address(QStringLiteral("^data:[^,;]*;base64,(.*)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = address.match(value);
    QByteArray::FromBase64Result bytes;
    if (match.hasMatch()) {
        bytes = QByteArray::fromBase64Encoding(match.captured(1).toLatin1(),
                                               QByteArray::AbortOnBase64DecodingErrors);
    }
    if (!match.hasMatch() || !bytes) {
        return QCoreApplication::translate("puzzle",
                                           R"(the "data:" address does not hold base64 bytes)");
    }
    return PictureName{{}, *bytes};
}

QString DataAddress(const board::Picture &picture)
{
    return QStringLiteral("data:%1;base64,%2")
        .arg(QString::fromStdString(picture.type),
             QString::fromLatin1(QByteArray::fromStdString(picture.bytes).toBase64()));
}

} // namespace puzzle
