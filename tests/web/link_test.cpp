// SPDX-FileCopyrightText: 2026 The acronym authors
// SPDX-License-Identifier: MIT

#include "drawn_pictures.h"
#include "puzzle_file.h"
#include "puzzle_link.h"
#include "qr_code.h"
#include "text_encoding.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <zlib.h>

namespace {

// The path is taken relative to the source folder. An unreadable file gives empty bytes.
QByteArray fileOf(const QString &path)
{
    QFile file(QStringLiteral(SOURCE_FOLDER "/") + path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What a link's fragment carries, inflated back.
QByteArray carried(const QString &link)
{
    // The fragment after '#' is cut after its first '.', dropping the version. For example,
    // "…#2.eJy" keeps "eJy", which is then decoded as URL-safe Base64.
    const QByteArray packed = QByteArray::fromBase64(
        link.section(u'#', 1).section(u'.', 1).toLatin1(), QByteArray::Base64UrlEncoding);
    // Zero-initialising the stream leaves zlib's allocators at their defaults.
    z_stream stream{};
    // Negative window bits make zlib read raw deflate data, without a header or checksum.
    inflateInit2(&stream, -15);
    // Output is limited to 1 MiB. A link that inflates to more never reaches the stream's end and
    // gives an empty result.
    QByteArray text(1 << 20, Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = reinterpret_cast<Bytef *>(text.data());
    stream.avail_out = static_cast<uInt>(text.size());
    // One call with Z_FINISH must reach the end of the stream. Partial or corrupt data counts as
    // not whole.
    const bool whole = inflate(&stream, Z_FINISH) == Z_STREAM_END;
    // The buffer is cut to the bytes actually written.
    text.truncate(static_cast<qsizetype>(stream.total_out));
    inflateEnd(&stream);
    // An empty array stands for any failure, so a comparison with expected text then fails.
    return whole ? text : QByteArray();
}

} // namespace

// The program's links carry what the shared table says, which the editor's page writes too.
class LinkTest : public QObject
{
    Q_OBJECT

private slots:
    void carriesTheSharedTexts_data();
    void carriesTheSharedTexts();
    void codesWhatFits();
    void knowsExampleAddresses_data();
    void knowsExampleAddresses();
};

void LinkTest::carriesTheSharedTexts_data()
{
    QTest::addColumn<QJsonObject>("puzzle");
    const QJsonObject table =
        QJsonDocument::fromJson(fileOf("tests/web/puzzle_links.json")).object();
    // Each entry of "links" becomes one row named by its "name".
    for (const QJsonValue puzzle : table["links"].toArray()) {
        QTest::newRow(qPrintable(puzzle["name"].toString())) << puzzle.toObject();
    }
}

void LinkTest::carriesTheSharedTexts()
{
    QFETCH(QJsonObject, puzzle);
    const QHash<QString, QByteArray> files = checks::FilesOf(puzzle["files"].toObject());
    // An entry either names a file in the source tree or gives its text, which is passed as UTF-8.
    const QByteArray bytes = puzzle.contains("file") ? fileOf(puzzle["file"].toString())
                                                     : puzzle["text"].toString().toUtf8();
    const board::Exercise exercise =
        puzzle::ParsePuzzle(bytes, "p.acronym",
                            [&files](const QString &name) -> std::variant<QByteArray, QString> {
                                return files.value(name);
                            })
            .exercise;
    const QByteArray text = web::LinkText(exercise);
    QCOMPARE(QString::fromUtf8(text), puzzle["carries"].toString());
    const QString link = web::PuzzleLink(QStringLiteral("https://example.org/player.html"), text);
    // A missing "version" reads as 0.
    const int version = puzzle["version"].toInt();
    // The link is the player's address, '#', the version, a '.', then the packed text.
    QVERIFY(link.startsWith(QStringLiteral("https://example.org/player.html#%1.").arg(version)));
    // Version 2 links carry the text converted to windows-1251, while other versions carry the
    // UTF-8 bytes unchanged.
    QCOMPARE(carried(link), version == 2 ? *puzzle::Windows1251(QString::fromUtf8(text)) : text);
    // The exercise counts as having pictures exactly when the entry supplies files.
    QCOMPARE(web::HasPictures(exercise), !files.isEmpty());
}

// A QR code takes the fewest modules that hold the link: 20 bytes need version 2, 25 modules a
// side, at level L (version 2 then holds them at level Q; level H would need version 3). None
// holds more than 2953 bytes, and the teacher is told why.
void LinkTest::codesWhatFits()
{
    // std::get throws if the wrong alternative comes back, which fails the test.
    const auto made = web::QrCodeOf(QString(20, u'a'));
    QCOMPARE(std::get<web::QrCode>(made).size, 25);
    // 2954 bytes is one over the limit. The refusal is a message that names the limit.
    const auto refused = web::QrCodeOf(QString(2954, u'a'));
    QVERIFY(std::get<QString>(refused).contains(QStringLiteral("2953")));
}

void LinkTest::knowsExampleAddresses_data()
{
    QTest::addColumn<QString>("player");
    QTest::addColumn<bool>("example");
    QTest::addRow("the build's own") << "https://example.org/acronym/player.html" << true;
    QTest::addRow("below one, in capitals") << "http://WWW.Example.COM:8080/p.html" << true;
    QTest::addRow("example.net") << "https://example.net" << true;
    QTest::addRow("a school's") << "https://uchitel.github.io/acronym/player.html" << false;
    QTest::addRow("a name that ends alike") << "https://myexample.org/player.html" << false;
    QTest::addRow("under another domain") << "https://example.org.bg/player.html" << false;
    QTest::addRow("in the path") << "https://school.bg/example.org/player.html" << false;
    QTest::addRow("no address") << "" << false;
}

void LinkTest::knowsExampleAddresses()
{
    QFETCH(QString, player);
    // QTEST compares the result with the row's "example" column.
    QTEST(web::IsExampleAddress(player), "example");
}

QTEST_GUILESS_MAIN(LinkTest)
#include "link_test.moc"
