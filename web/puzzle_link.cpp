// SPDX-FileCopyrightText: 2026 The acronym authors
// SPDX-License-Identifier: MIT

#include "puzzle_link.h"

#include "puzzle_text.h"
#include "text_encoding.h"

#include <QUrl>
#include <algorithm>
#include <zlib.h>

namespace web {

namespace {

// The bytes packed with raw DEFLATE (no zlib header), as the browsers' CompressionStream
// ("deflate-raw") packs them.
QByteArray deflated(const QByteArray &bytes)
{
    z_stream stream{};
    // -15: a window of 32 KiB and no header.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
    QByteArray packed(
        static_cast<qsizetype>(deflateBound(&stream, static_cast<uLong>(bytes.size()))),
        Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef *>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    packed.truncate(static_cast<qsizetype>(stream.total_out));
    deflateEnd(&stream);
    return packed;
}

// The domains that are kept for examples and documents, and never serve a page of ours.
const QLatin1String exampleDomains[] = {QLatin1String("example.org"), QLatin1String("example.com"),
                                        QLatin1String("example.net")};

} // namespace

QByteArray LinkText(const board::Exercise &exercise)
{
    puzzle::Draft draft = puzzle::DraftOf(exercise);
    for (puzzle::Row &row : draft.rows) {
        row.picture.clear();
    }
    return puzzle::DraftText(draft);
}

QString PuzzleLink(const QString &player, const QByteArray &text)
{
    const std::optional<QByteArray> narrow = puzzle::Windows1251(QString::fromUtf8(text));
    return player + u'#' + QLatin1String(narrow ? windows1251Version : utf8Version) + u'.' +
           QString::fromLatin1(
               deflated(narrow.value_or(text))
                   .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

bool IsExampleAddress(const QString &player)
{
    const QString host = QUrl(player.trimmed()).host().toLower();
    return std::any_of(std::begin(exampleDomains), std::end(exampleDomains), [&host](auto domain) {
        return host == domain || host.endsWith(u'.' + domain);
    });
}

bool HasPictures(const board::Exercise &exercise)
{
    return std::any_of(exercise.pictures.begin(), exercise.pictures.end(),
                       [](const board::Picture &picture) { return !picture.bytes.empty(); });
}

} // namespace web
