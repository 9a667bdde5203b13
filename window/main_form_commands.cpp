// SPDX-FileCopyrightText: 2026 The acronym authors
// SPDX-License-Identifier: MIT

// The game window's commands: its menu and their shortcuts, opening a puzzle file (also by a
// drop), saving the exercise as a page or a package, printing it, and the other windows.

#include "crossword_window.h"
#include "link_dialog.h"
#include "main_form.h"
#include "messages.h"
#include "printing.h"
#include "puzzle_file.h"
#include "read_aloud.h"
#include "results_dialog.h"
#include "scorm_package.h"
#include "web_page.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>
#include <QShortcut>
#include <QUrl>
#include <cstdlib>

// The authored layout has no menu bar: the commands are a context menu, and their shortcuts work
// wherever the focus is. Puzzle files also come by a drop.
void MainForm::setupCommands()
{
    m_commands = new QMenu(this);
    // The menu is a separate popup, so it is given the form's font here to match the window.
    m_commands->setFont(font());
    // Each command becomes one action that addCommand adds both to the form and to the menu, so
    // the same entry works as a shortcut and as a menu item; QKeySequence::New and Open are the
    // platform's standard keys.
    addCommand(QStringLiteral("Нов пъзел…"), QKeySequence::New, [this] { emit newPuzzleAsked(); });
    addCommand(QStringLiteral("Отвори…"), QKeySequence::Open, [this] { chooseFile(); });
    // The signal carries the exercise now on the board, whatever the last reset or play left in
    // m_exercise.
    addCommand(QStringLiteral("Промени пъзела…"), QKeySequence(Qt::CTRL | Qt::Key_E),
               [this] { emit editAsked(m_exercise); });
    // Both save commands share saveAs and differ only in the dialog's title, suffix, filter and
    // writer; a writer returns an error text, or an empty one when the file was written.
    addCommand(QStringLiteral("Запази като уеб страница…"), QKeySequence(Qt::CTRL | Qt::Key_S),
               [this] {
                   saveAs(tr("Save as a web page"), QStringLiteral("html"),
                          tr("Web pages (*.html)"), &web::WriteWebPage);
               });
    // An empty QKeySequence gives the command no shortcut, so it is reached only through the menu.
    addCommand(QStringLiteral("Запази за Moodle (SCORM)…"), QKeySequence(), [this] {
        saveAs(tr("Save for Moodle (SCORM)"), QStringLiteral("zip"), tr("SCORM packages (*.zip)"),
               &web::WriteScormPackage);
    });
    // The four print commands differ only in the sheet kind handed to PrintSheet; only the
    // worksheet and the answer key have shortcuts.
    addCommand(QStringLiteral("Печатай работния лист…"), QKeySequence::Print,
               [this] { PrintSheet(this, m_exercise, sheets::Sheet::Worksheet); });
    addCommand(QStringLiteral("Печатай отговорите…"),
               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P),
               [this] { PrintSheet(this, m_exercise, sheets::Sheet::AnswerKey); });
    addCommand(QStringLiteral("Печатай кръстословицата…"), QKeySequence(),
               [this] { PrintSheet(this, m_exercise, sheets::Sheet::Crossword); });
    addCommand(QStringLiteral("Печатай отговорите на кръстословицата…"), QKeySequence(),
               [this] { PrintSheet(this, m_exercise, sheets::Sheet::CrosswordAnswers); });
    // The crossword window is modeless and deletes itself when closed; each Ctrl+K opens another
    // one.
    addCommand(QStringLiteral("Кръстословица…"), QKeySequence(Qt::CTRL | Qt::Key_K), [this] {
        auto *crossword = new CrosswordWindow(m_exercise, m_rowPictures, this);
        crossword->setAttribute(Qt::WA_DeleteOnClose);
        crossword->show();
    });
    // This dialog and the results dialog are modal and live on the stack, so each is gone once
    // exec returns.
    addCommand(QStringLiteral("Връзка и QR код…"), QKeySequence(Qt::CTRL | Qt::Key_L), [this] {
        LinkDialog dialog(m_exercise, this);
        dialog.exec();
    });
    addCommand(QStringLiteral("Резултати…"), QKeySequence(Qt::CTRL | Qt::Key_R), [this] {
        ResultsDialog dialog(this);
        dialog.exec();
    });
    // The read-aloud switch is added after the other commands, so it comes last in the menu.
    ReadAloud::shared().addSwitch(this, m_commands);
    // Without this, dragEnterEvent and dropEvent below are never called.
    setAcceptDrops(true);
    // A key press has no pointer position, so the menu opens at the centre of the focused widget,
    // or of the form when nothing has focus.
    for (const QKeySequence &key :
         {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
        connect(new QShortcut(key, this), &QShortcut::activated, this, [this] {
            const QWidget *focus = focusWidget() != nullptr ? focusWidget() : this;
            m_commands->popup(focus->mapToGlobal(focus->rect().center()));
        });
    }
}

void MainForm::addCommand(const QString &text, const QKeySequence &shortcut,
                          const std::function<void()> &command)
{
    // Adding the action to the form is what lets its shortcut fire wherever the focus is in the
    // window; the menu only lists it. The form owns the action.
    auto *action = new QAction(text, this);
    action->setShortcut(shortcut);
    // The form as context object drops the connection when the form is destroyed.
    connect(action, &QAction::triggered, this, command);
    addAction(action);
    m_commands->addAction(action);
}

void MainForm::contextMenuEvent(QContextMenuEvent *event)
{
    // A right click opens the menu at the pointer's position on screen.
    m_commands->popup(event->globalPos());
}

void MainForm::chooseFile()
{
    // The dialog starts in the folder of the last puzzle file; before any file is opened, m_folder
    // is empty and QFileDialog picks the start folder.
    QFileDialog dialog(this, tr("Open a puzzle"), m_folder);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // ExistingFile lets only one existing file be chosen; the second filter lets a puzzle with any
    // other suffix be picked.
    dialog.setNameFilters({tr("Puzzles (*.acronym *.txt)"), tr("All files (*)")});
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        openPuzzle(dialog.selectedFiles().constFirst());
    }
}

// Offers TITLE.SUFFIX in the puzzle's folder; characters that file systems refuse become '-'.
void MainForm::saveAs(const QString &title, const QString &suffix, const QString &filter,
                      Writer write)
{
    // Built once for all calls: it matches backslash, slash, colon, asterisk, question mark,
    // double quote, angle brackets, the bar and the control characters U+0000 to U+001F. A title
    // "Думи: А/Б" is offered as "Думи- А-Б".
    static const QRegularExpression refused(QStringLiteral(R"([\\/:*?"<>|\x00-\x1f])"));
    const QString name =
        QString::fromStdString(m_exercise.title).replace(refused, QStringLiteral("-"));
    QFileDialog dialog(this, title, QDir(m_folder).filePath(name + u'.' + suffix));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The suffix is added when the learner types a name without one.
    dialog.setDefaultSuffix(suffix);
    dialog.setNameFilters({filter, tr("All files (*)")});
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    // A failed write only shows the writer's text in a critical box under the window's title; the
    // board is not touched.
    if (const QString error = write(m_exercise, dialog.selectedFiles().constFirst());
        !error.isEmpty()) {
        ShowMessage(this, QMessageBox::Critical, windowTitle(), error);
    }
}

void MainForm::openPuzzle(const QString &path)
{
    // The folder is kept before reading, so even a file that fails to load moves where the next
    // open and save dialogs start.
    m_folder = QFileInfo(path).absolutePath();
    puzzle::Puzzle read;
    // LoadPuzzle signals a file that cannot be played by throwing puzzle::PuzzleError; other
    // exceptions pass through this method.
    try {
        read = puzzle::LoadPuzzle(path);
    } catch (const puzzle::PuzzleError &error) {
        // Nothing has touched the board yet: the game goes on as it was.
        ShowFileError(QString::fromUtf8(error.what()), this);
        return;
    }
    // play is given no pictures here, so it gets its default null pointer; a false result is a
    // board error, and the event loop ends with EXIT_FAILURE.
    if (!play(read.exercise)) {
        QCoreApplication::exit(EXIT_FAILURE);
    }
}

// Only a local file is taken, and only the first of several.
void MainForm::dragEnterEvent(QDragEnterEvent *event)
{
    // A drag whose first URL is not a local file is left unaccepted, so no drop follows.
    const QList<QUrl> urls = event->mimeData()->urls();
    if (!urls.isEmpty() && urls.constFirst().isLocalFile()) {
        event->acceptProposedAction();
    }
}

void MainForm::dropEvent(QDropEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    // The drop checks the first URL again the same way; any further URLs are ignored.
    if (urls.isEmpty() || !urls.constFirst().isLocalFile()) {
        return;
    }
    // The drop is accepted before openPuzzle, which may block in a message box, so the drag source
    // learns the result first.
    event->acceptProposedAction();
    openPuzzle(urls.constFirst().toLocalFile());
}
