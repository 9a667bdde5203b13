// SPDX-FileCopyrightText: 2026 The acronym authors
// SPDX-License-Identifier: MIT

#include "printing.h"

#include "link_dialog.h"

#include <QCoreApplication>
#include <QImage>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <map>

void PrintSheet(QWidget *parent, const board::Exercise &exercise, sheets::Sheet sheet)
{
    // The titles are only marked for translation here and translated under the MainForm context
    // when the dialog is shown; at() throws std::out_of_range for a sheet kind missing from this
    // map.
    static const std::map<sheets::Sheet, const char *> titles{
        {sheets::Sheet::Worksheet, QT_TRANSLATE_NOOP("MainForm", "Print the worksheet")},
        {sheets::Sheet::AnswerKey, QT_TRANSLATE_NOOP("MainForm", "Print the answer key")},
        {sheets::Sheet::Crossword, QT_TRANSLATE_NOOP("MainForm", "Print the crossword")},
        {sheets::Sheet::CrosswordAnswers,
         QT_TRANSLATE_NOOP("MainForm", "Print the crossword's answers")}};
    // Resolution and A4 are set before the dialog opens, so the dialog starts from them and the
    // learner may still change them.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(QString::fromStdString(exercise.title));
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QCoreApplication::translate("MainForm", titles.at(sheet)));
    if (dialog.exec() == QDialog::Accepted) {
        // Only the worksheet asks LinkDialog for its code image; the other sheets get a null
        // QImage. A cancelled dialog prints nothing.
        const QImage code =
            sheet == sheets::Sheet::Worksheet ? LinkDialog::SheetCode(exercise) : QImage();
        sheets::Print(*sheets::SheetOf(sheet, exercise, code), printer);
    }
}
