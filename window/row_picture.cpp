// SPDX-FileCopyrightText: 2026 The acronym authors
// SPDX-License-Identifier: MIT

#include "row_picture.h"

#include "pictures.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <utility>

namespace {

// Sizes as the icon of a picture of rowPictureSize does, and draws as it, once it has one.
class RowPictureEngine : public QIconEngine
{
public:
    // Holds a share of the row pictures, so they stay alive as long as this engine or any clone of
    // it does.
    RowPictureEngine(std::shared_ptr<puzzle::RowPictures> pictures, std::size_t row)
        : m_pictures(std::move(pictures)), m_row(row)
    {}

    // Paints the cached, already centred icon, building it on first use.
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }

    // Never reports more than rowPictureSize; a smaller request shrinks it with its aspect kept,
    // so 32x16 asked to fit 16x16 gives 16x8.
    QSize actualSize(const QSize &size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override
    {
        QSize actual = puzzle::rowPictureSize;
        if (actual.width() > size.width() || actual.height() > size.height()) {
            actual.scale(size, Qt::KeepAspectRatio);
        }
        return actual;
    }

    // The copy keeps the icon built so far, so a clone made after the first paint does not decode
    // again.
    QIconEngine *clone() const override { return new RowPictureEngine(*this); }

private:
    QIcon &icon()
    {
        if (m_icon.isNull()) {
            const QImage small = m_pictures->picture(m_row);
            QPixmap place(puzzle::rowPictureSize);
            place.fill(Qt::transparent);
            // The temporary painter ends at the semicolon, so drawing is finished before the
            // pixmap becomes the icon. A 20-wide picture in a 32-wide place starts at x 6.
            QPainter(&place).drawImage((place.width() - small.width()) / 2,
                                       (place.height() - small.height()) / 2, small);
            m_icon = QIcon(place);
        }
        return m_icon;
    }

    std::shared_ptr<puzzle::RowPictures> m_pictures;
    std::size_t m_row;
    QIcon m_icon;
};

} // namespace

QIcon RowPictureIcon(std::shared_ptr<puzzle::RowPictures> pictures, std::size_t row)
{
    // QIcon takes ownership of the engine.
    return QIcon(new RowPictureEngine(std::move(pictures), row));
}
