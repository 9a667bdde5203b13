// SPDX-FileCopyrightText: 2026 The acronym authors
// SPDX-License-Identifier: MIT

#include "qr_code.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <qrcodegen.hpp>

namespace web {

namespace {

// Counted in modules, so the margin scales with the code in both the PNG and the SVG; it goes on
// every side, and a 21-module code becomes 29 modules across.
constexpr int quietZone = 4; // modules of white around the code

} // namespace

std::variant<QrCode, QString> QrCodeOf(const QString &text)
{
    using qrcodegen::QrCode;
    // The text goes in as one byte segment of UTF-8, so the length in the error message counts
    // bytes: a Cyrillic letter counts as two.
    const QByteArray bytes = text.toUtf8();
    try {
        // The fewest modules, so the largest ones on a screen: the lowest version that holds the
        // text at level L, then the highest level that this version still holds it at.
        const QrCode made = QrCode::encodeSegments(
            {qrcodegen::QrSegment::makeBytes(
                std::vector<std::uint8_t>(bytes.begin(), bytes.end()))},
            QrCode::Ecc::LOW, QrCode::MIN_VERSION, QrCode::MAX_VERSION, -1, true);
        // Modules are copied with y outer and x inner, so module (x, y) sits at index y * size +
        // x, the order that QrImage and QrSvg read.
        web::QrCode code{made.getSize(), {}};
        for (int y = 0; y < code.size; ++y) {
            for (int x = 0; x < code.size; ++x) {
                code.dark.push_back(made.getModule(x, y));
            }
        }
        return code;
    } catch (const qrcodegen::data_too_long &) {
        return QCoreApplication::translate(
                   "web", "the link is %1 characters long, and a QR code holds at most 2953: "
                          "shorter instructions and explanations make it shorter")
            .arg(bytes.size());
    }
}

QImage QrImage(const QrCode &code, int module)
{
    // A 21-module code at 8 pixels a module gives (21 + 8) * 8 = 232 pixels a side.
    const int side = (code.size + 2 * quietZone) * module;
    QImage image(side, side, QImage::Format_Mono);
    // Index 0 is white, so the fill with 0 makes the whole picture white, quiet zone included,
    // before any dark module is set.
    image.setColor(0, qRgb(255, 255, 255));
    image.setColor(1, qRgb(0, 0, 0));
    image.fill(0);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Each pixel maps back to its module by integer division. The quiet zone's pixels come
            // out negative or past `size`, and the bounds test leaves them white. With 8-pixel
            // modules, pixel 40 gives 40 / 8 - 4 = 1, the code's second column.
            const int row = y / module - quietZone;
            const int column = x / module - quietZone;
            if (row >= 0 && column >= 0 && row < code.size && column < code.size &&
                code.dark[(static_cast<std::size_t>(row) * code.size) + column]) {
                image.setPixel(x, y, 1);
            }
        }
    }
    return image;
}

QByteArray QrSvg(const QrCode &code)
{
    // One user unit a module, so the drawing scales to any size, and crispEdges keeps neighbouring
    // squares from showing seams.
    const int side = code.size + 2 * quietZone;
    QByteArray path;
    for (int y = 0; y < code.size; ++y) {
        for (int x = 0; x < code.size; ++x) {
            if (code.dark[(static_cast<std::size_t>(y) * code.size) + x]) {
                // Each dark module is its own closed unit square, shifted by the quiet zone, so
                // module (0, 0) becomes M4,4h1v1h-1z.
                path += QStringLiteral("M%1,%2h1v1h-1z")
                            .arg(x + quietZone)
                            .arg(y + quietZone)
                            .toLatin1();
            }
        }
    }
    return QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %1 %1" shape-rendering="crispEdges">
<rect width="%1" height="%1" fill="#fff"/>
)")
               .arg(side)
               .toLatin1() +
           R"(<path fill="#000" d=")" + path + "\"/>\n</svg>\n";
}

QString WriteQrCode(const QString &text, const QString &path)
{
    const std::variant<QrCode, QString> code = QrCodeOf(text);
    if (const QString *problem = std::get_if<QString>(&code)) {
        return QCoreApplication::translate("web", "no QR code: %1").arg(*problem);
    }
    const auto &made = std::get<QrCode>(code);
    // QSaveFile replaces `path` only on commit, so a failure at any step leaves an earlier file as
    // it was.
    QSaveFile file(path);
    const bool svg = path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
    if (!file.open(QIODevice::WriteOnly) ||
        !(svg ? file.write(QrSvg(made)) >= 0 : QrImage(made, 8).save(&file, "PNG")) ||
        !file.commit()) {
        return QCoreApplication::translate("web", R"(cannot write "%1": %2)")
            .arg(path, file.errorString());
    }
    return {};
}

} // namespace web
