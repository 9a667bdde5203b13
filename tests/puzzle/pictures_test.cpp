// SPDX-FileCopyrightText: 2026 The acronym authors
// SPDX-License-Identifier: MIT

#include "drawn_pictures.h"
#include "pictures.h"
#include "row_pictures.h"

#include <QBuffer>
#include <QImageWriter>
#include <QTest>

namespace {

QByteArray progressiveJpeg()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    writer.write(QImage::fromData(checks::Drawn("png")));
    return bytes;
}

// The bytes with the one at `at` (from the end when negative) changed.
QByteArray changed(QByteArray bytes, qsizetype at)
{
    // Flips bit 0x20 of one byte, so the length stays the same; -1 changes the last byte.
    bytes[at < 0 ? bytes.size() + at : at] ^= 0x20;
    return bytes;
}

} // namespace

class PicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void takesOnlyWholeFiles_data();
    void takesOnlyWholeFiles();
    void decodesRowsInAnyOrder();
};

void PicturesTest::takesOnlyWholeFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("taken");
    const QByteArray jpeg = checks::Drawn("jpeg");
    const QByteArray progressive = progressiveJpeg();
    const QByteArray png = checks::Drawn("png");
    const QByteArray webp = checks::Drawn("webp");
    QTest::addRow("JPEG") << jpeg << true;
    QTest::addRow("JPEG, progressive") << progressive << true;
    QTest::addRow("JPEG, cut short") << jpeg.first(jpeg.size() - 40) << false;
    QTest::addRow("JPEG, progressive, cut in a scan")
        << progressive.first(progressive.lastIndexOf("\xFF\xDA") + 20) << false;
    QTest::addRow("JPEG, its end marker gone") << jpeg.chopped(2) << false;
    // Appending a second end-of-image marker leaves trailing bytes after the first.
    QTest::addRow("JPEG, more after its end") << jpeg + "\xFF\xD9" << false;
    // Everything from the first start-of-scan marker on is dropped and an end-of-image marker is
    // added, leaving a file with headers but no image data.
    QTest::addRow("JPEG, no scan") << jpeg.first(jpeg.indexOf("\xFF\xDA")) + "\xFF\xD9" << false;
    QTest::addRow("PNG") << png << true;
    QTest::addRow("PNG, a byte of its pixels changed")
        << changed(png, png.indexOf("IDAT") + 8) << false;
    // The IEND chunk is 12 bytes: length, type and CRC of four bytes each.
    QTest::addRow("PNG, its end chunk gone") << png.chopped(12) << false;
    QTest::addRow("WebP") << webp << true;
    QTest::addRow("WebP, cut short") << webp.chopped(2) << false;
    // Byte 17 sits in the little-endian size of the first chunk, which follows the 12-byte RIFF
    // header.
    QTest::addRow("WebP, a chunk longer than the file") << changed(webp, 17) << false;
}

// A picture is taken only when its file is whole, which is checked without decoding it.
void PicturesTest::takesOnlyWholeFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, taken);
    const auto picture = puzzle::PictureOf(bytes);
    // PictureOf returns either a picture or a QString saying why the bytes were refused.
    QCOMPARE(std::holds_alternative<board::Picture>(picture), taken);
    if (!taken) {
        QCOMPARE(std::get<QString>(picture), "the picture does not decode whole");
    }
}

// Whichever row is asked for first, each comes as the decoder makes it, and a row without a
// picture comes as none; the decoding stops with its owner, however far it got.
void PicturesTest::decodesRowsInAnyOrder()
{
    std::vector<board::Picture> pictures;
    // The empty format gives empty bytes, the row without a picture; widths grow with the index,
    // so row 4 is 404 by 300 and no two rows match.
    for (const char *format : {"jpeg", "png", "", "webp", "jpeg"}) {
        const QByteArray bytes = *format != '\0'
                                     ? checks::Drawn(format, {400 + int(pictures.size()), 300})
                                     : QByteArray();
        pictures.push_back({bytes.toStdString(), format});
    }
    for (const std::size_t first : {std::size_t{0}, std::size_t{4}}) {
        // A fresh RowPictures each pass, so no decoding from the previous order is reused.
        puzzle::RowPictures rows(pictures);
        for (std::size_t step = 0; step < pictures.size(); ++step) {
            // Walks backwards from first: with first 0 the rows come 0, 4, 3, 2, 1; with first 4
            // they come 4, 3, 2, 1, 0.
            const std::size_t row = (first + pictures.size() - step) % pictures.size();
            const QImage wanted = puzzle::DecodedPicture(
                QByteArray::fromStdString(pictures[row].bytes), puzzle::rowPictureSize);
            QCOMPARE(rows.picture(row), wanted);
        }
        // Asking past the last row gives a null image.
        QVERIFY(rows.picture(pictures.size()).isNull());
    }
    // Built and dropped at once, with no row asked for, so its destruction runs while its decoding
    // may still be under way.
    puzzle::RowPictures left(pictures);
}

QTEST_GUILESS_MAIN(PicturesTest)
#include "pictures_test.moc"
