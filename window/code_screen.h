// SPDX-FileCopyrightText: 2026 The acronym authors
// SPDX-License-Identifier: MIT

#pragma once

#include "qr_code.h"

#include <QWidget>

/// A QR code alone on the whole screen, for a class to scan from its desks: black on white, as
/// large as the screen's shorter side lets it be with its quiet zone, each module whole pixels with
/// sharp edges, centred below the puzzle's title in small type. Escape, a click or F11 closes it.
class CodeScreen : public QWidget
{
    Q_OBJECT

public:
    /// Covers the screen of `parent`, which it leaves the focus to when it closes.
    CodeScreen(QString title, web::QrCode code, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void leave();

    QString m_title;
    web::QrCode m_code;
};
