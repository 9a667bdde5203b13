// SPDX-FileCopyrightText: 2026 The acronym authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

// The look of the game window as it was authored, which the program's other windows share.

/// The form's background.
inline constexpr QColor formColour(192, 192, 255);
/// The headings' background and «Резултат»'s face; the crossword's key column.
inline constexpr QColor labelColour(255, 192, 128);
/// «Избрах»'s face; a word solved in the crossword.
inline constexpr QColor rightColour(128, 255, 128);
/// «Чисти»'s face.
inline constexpr QColor resetColour(255, 128, 128);

/// The font of every control: Times New Roman, 12 points at the 96 dots per inch for which the
/// layout's twips were authored.
QFont FormFont();

/// The window's caption: the publisher's web address, a blank, then the
/// exercise's caption; the caption alone when there is no address.
QString WindowCaption(const QString &publisherAddress, const QString &caption);

/// A place on the form as authored, in twips, 15 to a logical pixel.
QRect twips(int left, int top, int width, int height);

/// Names `control` and puts it at `geometry`, hidden unless `visible`.
template <typename Control>
Control *place(Control *control, const QString &name, const QRect &geometry, bool visible = true)
{
    control->setObjectName(name);
    control->setGeometry(geometry);
    if (!visible) {
        control->setVisible(false);
    }
    return control;
}

/// An authored text as controls show it: CR LF as one line break.
QString shown(QString text);
