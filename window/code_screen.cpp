// SPDX-FileCopyrightText: 2026 The acronym authors
// SPDX-License-Identifier: MIT

#include "code_screen.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <cmath>

namespace {

constexpr int quietZones = 8; // modules: the four of white on either side of the code

} // namespace

CodeScreen::CodeScreen(QString title, web::QrCode code, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_title(std::move(title)),
      m_code(std::move(code))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(QStringLiteral("QR код на цял екран"));
    setAccessibleName(windowTitle());
    setAccessibleDescription(QStringLiteral("Escape, щракване или F11 връщат към връзката."));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::BlankCursor);
    // The parent's screen is the one that the class sees, also where no window manager places it.
    setGeometry(parent->screen()->geometry());
    setFocus();
}

void CodeScreen::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const int band = fontMetrics().height() * 2; // the title's, with a line's space around it
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, 0, width(), band), Qt::AlignCenter,
                     fontMetrics().elidedText(m_title, Qt::ElideRight, width()));
    // Below the title, as large as the shorter side lets it be: each module whole device pixels,
    // one more in some rows and columns where the side does not divide, so that every edge is
    // sharp.
    const qreal ratio = devicePixelRatio();
    const int across = static_cast<int>(std::floor(width() * ratio));
    const int top = static_cast<int>(std::ceil(band * ratio));
    const int down = static_cast<int>(std::floor(height() * ratio)) - top;
    const int side = std::max(m_code.size + quietZones, std::min(across, down));
    QImage code =
        web::QrImage(m_code, 1).scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    code.setDevicePixelRatio(ratio);
    const QPoint corner((across - code.width()) / 2, top + ((down - code.height()) / 2));
    painter.drawImage(QPointF(corner) / ratio, code);
}

void CodeScreen::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_F11) {
        leave();
    } else {
        QWidget::keyPressEvent(event);
    }
}

void CodeScreen::mousePressEvent(QMouseEvent * /*event*/)
{
    leave();
}

// The parent takes the focus back also where no window manager gives it.
void CodeScreen::leave()
{
    close();
    parentWidget()->activateWindow();
}
