// SPDX-FileCopyrightText: 2026 The acronym authors
// SPDX-License-Identifier: MIT

#include "messages.h"

#include "build_settings.h"
#include "content.h"
#include "form_style.h"

void ShowMessage(QWidget *parent, QMessageBox::Icon icon, const QString &caption,
                 const QString &text)
{
    QMessageBox box(icon, caption, text, QMessageBox::Ok, parent);
    // Plain text keeps a teacher's title such as "<b>Думи</b>" from being read as markup: the tags
    // show as typed.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void ShowFileError(const QString &message, QWidget *parent)
{
    // Without a parent window there is no title to borrow, so the caption is built from the
    // publisher address and the built-in exercise's caption.
    const QString caption =
        parent != nullptr ? parent->windowTitle()
                          : WindowCaption(QString::fromUtf8(build::publisherAddress),
                                          QString::fromStdString(board::BuiltInExercise().caption));
    ShowMessage(parent, QMessageBox::Critical, caption, message);
}
