// SPDX-FileCopyrightText: 2026 The acronym authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QMessageBox>
#include <QString>

/// A modal message box that shows `text` as it is: a teacher's text is never read as markup.
void ShowMessage(QWidget *parent, QMessageBox::Icon icon, const QString &caption,
                 const QString &text);

/// Tells the learner, in a message box of its own, why a puzzle file cannot be played.
void ShowFileError(const QString &message, QWidget *parent = nullptr);
