// SPDX-FileCopyrightText: 2026 The acronym authors
// SPDX-License-Identifier: MIT

#include "form_style.h"

QFont FormFont()
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(16);
    return font;
}

QString WindowCaption(const QString &publisherAddress, const QString &caption)
{
    return publisherAddress.isEmpty() ? caption : publisherAddress + u' ' + caption;
}

QRect twips(int left, int top, int width, int height)
{
    // Fifteen twips make a logical pixel, and integer division drops any remainder, so twips(120,
    // 480, 1575, 375) gives (8, 32, 105, 25).
    constexpr int perPixel = 15;
    return {left / perPixel, top / perPixel, width / perPixel, height / perPixel};
}

QString shown(QString text)
{
    // Each CR LF pair becomes a single LF; a lone CR or LF is left as it is.
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}
