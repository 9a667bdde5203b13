// SPDX-FileCopyrightText: 2026 The acronym authors
// SPDX-License-Identifier: MIT

#include "editor_window.h"

#include "pictures.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <functional>
#include <utility>

namespace {

// Plain text, so that a file name or a reason containing markup shows as written.
void tell(QWidget *parent, QMessageBox::Icon icon, const QString &text)
{
    QMessageBox box(icon, parent->windowTitle(), text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

EditorWindow::EditorWindow(QWidget *parent) : QMainWindow(parent)
{
    // A closed window deletes itself, but only once closeEvent has accepted the close.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(900, 600);

    m_title = new QLineEdit;
    m_instructions = new QPlainTextEdit;
    m_instructions->setTabChangesFocus(true);
    // The box's own undo is off; Ctrl+Z goes to the editor's history through eventFilter, so that
    // undoing also brings back rows.
    m_instructions->setUndoRedoEnabled(false);
    m_instructions->setFixedHeight(m_instructions->fontMetrics().lineSpacing() * 5);
    m_answer = new QLineEdit;
    auto *fields = new QFormLayout;
    // Each field is named for screen readers by its label and filtered, so that its undo and redo
    // keys reach the history.
    for (const auto &[label, field] : {std::pair<QString, QWidget *>{tr("Title"), m_title},
                                       {tr("Instructions"), m_instructions},
                                       {tr("Answer"), m_answer}}) {
        field->setAccessibleName(label);
        field->installEventFilter(this);
        fields->addRow(label, field);
    }

    auto *rows = new QWidget;
    // Row 0 holds the headings; each draft row r takes grid row r + 1, its cells in columns 0 to 6
    // in the order of cells().
    m_rowGrid = new QGridLayout(rows);
    m_rowGrid->addWidget(new QLabel(tr("Word")), 0, 2);
    m_rowGrid->addWidget(new QLabel(tr("Explanation")), 0, 3);
    m_rowGrid->setColumnStretch(3, 2);
    m_rowGrid->setColumnStretch(2, 1);
    m_rowGrid->setAlignment(Qt::AlignTop);
    auto *scroll = new QScrollArea;
    scroll->setWidget(rows);
    scroll->setWidgetResizable(true);
    // The scroll area itself takes no focus, so Tab goes from the answer straight to the first
    // row's word.
    scroll->setFocusPolicy(Qt::NoFocus);

    m_spelled = new QLabel;
    m_spelled->setTextFormat(Qt::PlainText);
    m_spelled->setAccessibleName(tr("The first letters spell"));
    // The program's font may be sized in pixels or in points.
    QFont big = m_spelled->font();
    // The font has a pixel size only when it was set in pixels; 8/5 is the integer form of 1.6, so
    // 15 px becomes 24 px.
    if (big.pixelSize() > 0) {
        big.setPixelSize(big.pixelSize() * 8 / 5);
    } else {
        big.setPointSizeF(big.pointSizeF() * 1.6);
    }
    m_spelled->setFont(big);
    m_problems = new QListWidget;
    m_problems->setAccessibleName(tr("Problems"));
    m_problems->setWordWrap(true);
    auto *side = new QVBoxLayout;
    side->addWidget(new QLabel(tr("The first letters spell")));
    side->addWidget(m_spelled);
    side->addWidget(new QLabel(tr("Problems")));
    side->addWidget(m_problems);

    auto *left = new QVBoxLayout;
    left->addLayout(fields);
    left->addWidget(scroll);
    auto *central = new QWidget;
    auto *layout = new QHBoxLayout(central);
    layout->addLayout(left, 3);
    layout->addLayout(side, 1);
    setCentralWidget(central);

    QMenu *file = menuBar()->addMenu(tr("&File"));
    QAction *newPuzzle = command(tr("&New"), {QKeySequence::New}, &EditorWindow::newPuzzle);
    QAction *open = command(tr("&Open…"), {QKeySequence::Open}, &EditorWindow::chooseFile);
    // Save asks for a file only while the puzzle has none; Save as always asks.
    QAction *save = command(tr("&Save"), {QKeySequence::Save}, [this] { this->save(false); });
    QAction *play = command(tr("&Play"), {Qt::Key_F5}, &EditorWindow::play);
    file->addActions({newPuzzle, open, save});
    file->addAction(
        command(tr("Save &as…"), {Qt::CTRL | Qt::SHIFT | Qt::Key_S}, [this] { this->save(true); }));
    file->addAction(play);
    file->addAction(command(tr("&Link and QR code…"), {Qt::CTRL | Qt::Key_L}, [this] {
        withPuzzle([this](const board::Exercise &exercise) { emit linkAsked(exercise); });
    }));
    file->addSeparator();
    struct Printed
    {
        QString text;
        QKeySequence keys;
        sheets::Sheet sheet;
    };
    // Entries with no key sequence get no shortcut and no tooltip, since command names only a
    // non-empty first sequence.
    const Printed printed[] = {
        {tr("&Print the worksheet…"), QKeySequence::Print, sheets::Sheet::Worksheet},
        {tr("Print the answer &key…"), Qt::CTRL | Qt::SHIFT | Qt::Key_P, sheets::Sheet::AnswerKey},
        {tr("Print the c&rossword…"), {}, sheets::Sheet::Crossword},
        {tr("Print the crossword's a&nswers…"), {}, sheets::Sheet::CrosswordAnswers}};
    for (const Printed &each : printed) {
        // Each action captures its own sheet by value, so every entry asks for its own kind of
        // print.
        file->addAction(command(each.text, {each.keys}, [this, sheet = each.sheet] {
            withPuzzle([this, sheet](const board::Exercise &exercise) {
                emit printAsked(exercise, sheet);
            });
        }));
    }
    file->addSeparator();
    file->addAction(command(tr("&Close"), {Qt::CTRL | Qt::Key_W}, [this] { close(); }));

    QMenu *edit = menuBar()->addMenu(tr("&Edit"));
    // These shortcuts act where no field has focus; inside the fields, eventFilter takes the same
    // keys first.
    QAction *undo = command(tr("&Undo"), {QKeySequence::Undo}, [this] { m_history.step(true); });
    QAction *redo = command(tr("&Redo"), editor::RedoKeys(), [this] { m_history.step(false); });
    edit->addActions({undo, redo});

    QMenu *rowMenu = menuBar()->addMenu(tr("R&ows"));
    QAction *addRow = command(tr("&Add"), {Qt::ALT | Qt::Key_Insert}, &EditorWindow::addRow);
    addRow->setIconText(tr("Add a row"));
    QAction *removeRow =
        command(tr("&Remove"), {Qt::ALT | Qt::Key_Delete}, &EditorWindow::removeRow);
    removeRow->setIconText(tr("Remove the row"));
    rowMenu->addActions({addRow, removeRow});
    rowMenu->addAction(command(tr("&Up"), {Qt::ALT | Qt::Key_Up}, [this] { moveRow(-1); }));
    rowMenu->addAction(command(tr("&Down"), {Qt::ALT | Qt::Key_Down}, [this] { moveRow(1); }));

    // The frequent commands; every command is in the menus.
    QToolBar *tools = addToolBar(tr("Commands"));
    tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    tools->setMovable(false);
    tools->addActions({newPuzzle, open, save, play});
    tools->addSeparator();
    tools->addActions({addRow, removeRow});
    tools->addSeparator();
    tools->addActions({undo, redo});
    // The history's clean state drives the "[*]" mark in the window title.
    connect(&m_history, &QUndoStack::cleanChanged, this,
            [this](bool clean) { setWindowModified(!clean); });

    // textEdited fires only on the user's edits, not on setText, so showDraft setting the title
    // does not push a change.
    connect(m_title, &QLineEdit::textEdited, this, [this](const QString &text) {
        editor::Draft after = m_draft;
        after.title = text;
        m_history.change(m_draft, after, editor::TitleField);
    });
    // textChanged fires on programmatic changes too; showDraft blocks it while it sets the text.
    connect(m_instructions, &QPlainTextEdit::textChanged, this, [this] {
        editor::Draft after = m_draft;
        after.instructions = m_instructions->toPlainText().split(u'\n');
        // Splitting an empty text gives one empty paragraph; clearing it makes an empty box mean
        // no instructions at all.
        if (m_instructions->toPlainText().isEmpty()) {
            after.instructions.clear();
        }
        m_history.change(m_draft, after, editor::InstructionsField);
    });
    // The answer goes through WithAnswer, so typed or deleted letters bring or take rows; that
    // shape change makes the step structural.
    connect(m_answer, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_history.change(m_draft, editor::WithAnswer(m_draft, text), editor::AnswerField);
    });
    // The window opens with an empty draft and no file, as New does.
    start({}, {});
}

QAction *EditorWindow::command(const QString &text, const QList<QKeySequence> &shortcuts,
                               const std::function<void()> &slot)
{
    // The action belongs to the window and is added to it, so its shortcut works even for actions
    // that are in no toolbar.
    auto *action = new QAction(text, this);
    action->setShortcuts(shortcuts);
    // The tooltip is the action's text plus its first shortcut in parentheses, such as "Add a row"
    // followed by the key; every caller passes at least one sequence, possibly empty.
    if (!shortcuts.first().isEmpty()) {
        action->setToolTip(action->iconText() + QStringLiteral(" (") +
                           shortcuts.first().toString(QKeySequence::NativeText) + u')');
    }
    connect(action, &QAction::triggered, this, slot);
    addAction(action);
    return action;
}

QAction *EditorWindow::command(const QString &text, const QList<QKeySequence> &shortcuts,
                               void (EditorWindow::*slot)())
{
    // Wraps a member function so that menu commands can name it directly.
    return command(text, shortcuts, [this, slot] { (this->*slot)(); });
}

void EditorWindow::showDraft(const editor::Draft &draft)
{
    // m_draft is set first, because showRow, LetterOf and the problem list all read it.
    m_draft = draft;
    // Without the blocker, setting the instructions would fire textChanged and push the shown
    // draft back into the history as a new change.
    const QSignalBlocker quiet(m_instructions);
    // Text is set only when it differs, since setText moves the cursor to the end and would
    // disturb the field being typed in.
    if (m_title->text() != draft.title) {
        m_title->setText(draft.title);
    }
    if (const QString text = draft.instructions.join(u'\n');
        m_instructions->toPlainText() != text) {
        m_instructions->setPlainText(text);
    }
    if (m_answer->text() != draft.answer) {
        m_answer->setText(draft.answer);
    }
    // Surplus row widgets are removed with deleteLater, which waits until control returns to the
    // event loop; one of them may be the sender whose signal led here.
    while (m_rows.size() > static_cast<std::size_t>(draft.rows.size())) {
        for (QWidget *widget : m_rows.back().cells()) {
            widget->deleteLater();
        }
        m_rows.pop_back();
    }
    // Widgets are only added or removed at the end. A widget at position r always edits draft row
    // r, and moving a row swaps contents, not widgets.
    while (m_rows.size() < static_cast<std::size_t>(draft.rows.size())) {
        addRowWidgets();
    }
    for (int row = 0; row < draft.rows.size(); ++row) {
        showRow(row);
    }
    m_spelled->setText(editor::Spelled(draft));
    m_problems->clear();
    // Problems are found again on each show, so the list follows every keystroke, undo and redo.
    const QStringList problems = editor::Problems(draft, m_files);
    m_problems->addItems(problems.isEmpty() ? QStringList{tr("None: the puzzle can be played.")}
                                            : problems);
}

QList<QWidget *> EditorWindow::RowWidgets::cells() const
{
    // The order here is the grid's column order, 0 to 6.
    return {number, letter, word, explanation, picture, unpicture, verdict};
}

void EditorWindow::addRowWidgets()
{
    // The row index is fixed into the lambdas below; this holds because rows are added only at the
    // end.
    const int row = static_cast<int>(m_rows.size());
    RowWidgets widgets{new QLabel(QString::number(row + 1)),
                       new QLabel,
                       new QLineEdit,
                       new QLineEdit,
                       new QToolButton,
                       new QToolButton,
                       new QLabel,
                       {}};
    widgets.word->setAccessibleName(tr("Word %1").arg(row + 1));
    widgets.explanation->setAccessibleName(tr("Explanation %1").arg(row + 1));
    widgets.picture->setAccessibleName(tr("Picture %1").arg(row + 1));
    // The icon size is also the size that showPicture decodes thumbnails to.
    widgets.picture->setIconSize({32, 20});
    widgets.unpicture->setAccessibleName(tr("Remove picture %1").arg(row + 1));
    widgets.unpicture->setText(QStringLiteral("×"));
    widgets.unpicture->setToolTip(widgets.unpicture->accessibleName());
    for (QToolButton *button : {widgets.picture, widgets.unpicture}) {
        button->setFocusPolicy(Qt::StrongFocus);
        button->installEventFilter(this);
    }
    connect(widgets.picture, &QToolButton::clicked, this, [this, row] { choosePicture(row); });
    connect(widgets.unpicture, &QToolButton::clicked, this, [this, row] {
        // Removing the picture disables the × button, so focus moves back to the picture button.
        setPicture(row, {});
        m_rows[static_cast<std::size_t>(row)].picture->setFocus();
    });
    for (QLineEdit *field : {widgets.word, widgets.explanation}) {
        field->installEventFilter(this);
        const bool isWord = field == widgets.word;
        // Each field gets its own id: row r's word is 100 + 2r and its explanation one more, so
        // row 2's explanation is 105; typing on in another field starts a new step.
        connect(field, &QLineEdit::textEdited, this, [this, row, isWord](const QString &text) {
            editor::Draft after = m_draft;
            (isWord ? after.rows[row].word : after.rows[row].explanation) = text;
            m_history.change(m_draft, after, editor::RowFields + 2 * row + (isWord ? 0 : 1));
        });
    }
    const QList<QWidget *> cells = widgets.cells();
    for (int column = 0; column < cells.size(); ++column) {
        m_rowGrid->addWidget(cells[column], row + 1, column);
    }
    // The Tab chain runs from the answer through each row's word, explanation, picture and ×, then
    // to the problem list. Each new row rejoins the chain after the previous last row.
    QWidget *before = m_rows.empty() ? static_cast<QWidget *>(m_answer) : m_rows.back().unpicture;
    showPicture(widgets, {});
    setTabOrder(before, widgets.word);
    setTabOrder(widgets.word, widgets.explanation);
    setTabOrder(widgets.explanation, widgets.picture);
    setTabOrder(widgets.picture, widgets.unpicture);
    setTabOrder(widgets.unpicture, m_problems);
    m_rows.push_back(widgets);
}

void EditorWindow::showRow(int row)
{
    const RowWidgets &widgets = m_rows[static_cast<std::size_t>(row)];
    const editor::Row &text = m_draft.rows[row];
    if (widgets.word->text() != text.word) {
        widgets.word->setText(text.word);
    }
    if (widgets.explanation->text() != text.explanation) {
        widgets.explanation->setText(text.explanation);
    }
    const QString letter = editor::LetterOf(m_draft, row);
    // Letters show in upper case; a row without a letter shows a dash.
    widgets.letter->setText(letter.isEmpty() ? QStringLiteral("—") : letter.toUpper());
    // A row without a letter says so; an empty word has nothing to judge yet.
    QString verdict;
    // "no letter" only while there is an answer: without one, each row stands for its own word's
    // first letter.
    if (letter.isEmpty() && !m_draft.answer.trimmed().isEmpty()) {
        verdict = tr("no letter");
    } else if (!text.word.trimmed().isEmpty()) {
        // For example, with the answer "хан" and row 0's word "Балкан", the verdict is "✗ not
        // «Х»".
        verdict = editor::StartsRight(m_draft, row) ? QStringLiteral("✓")
                                                    : tr("✗ not «%1»").arg(letter.toUpper());
    }
    widgets.verdict->setText(verdict);
    widgets.word->setAccessibleDescription(verdict);
    // The picture is redrawn only when its address changes, so a keystroke does not decode the
    // thumbnail again.
    if (widgets.shown != text.picture) {
        showPicture(m_rows[static_cast<std::size_t>(row)], text.picture);
    }
}

void EditorWindow::showPicture(RowWidgets &widgets, const QString &picture)
{
    widgets.shown = picture;
    const auto name = puzzle::ReadPictureName(picture);
    const auto *named = std::get_if<puzzle::PictureName>(&name);
    QImage small;
    // Only a picture held as data gets a thumbnail; a picture named by a file has no bytes here
    // yet.
    if (named != nullptr && named->file.isEmpty()) {
        small = puzzle::DecodedPicture(named->bytes, widgets.picture->iconSize());
    }
    widgets.picture->setIcon(QPixmap::fromImage(small));
    // With no thumbnail, the button shows its text instead of an empty icon.
    widgets.picture->setToolButtonStyle(small.isNull() ? Qt::ToolButtonTextOnly
                                                       : Qt::ToolButtonIconOnly);
    // A file still to be read is named; a picture, shown.
    widgets.picture->setText(picture.isEmpty()                            ? tr("Picture…")
                             : named != nullptr && !named->file.isEmpty() ? named->file
                                                                          : tr("Picture"));
    widgets.picture->setAccessibleDescription(
        picture.isEmpty() ? tr("none") : (small.isNull() ? widgets.picture->text() : QString()));
    widgets.unpicture->setEnabled(!picture.isEmpty());
}

void EditorWindow::choosePicture(int row)
{
    // The dialog opens in the puzzle file's folder.
    QFileDialog dialog(this, tr("Choose a picture for row %1").arg(row + 1),
                       QFileInfo(m_path).absolutePath());
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({tr("Pictures (*.jpg *.jpeg *.png *.webp)"), tr("All files (*)")});
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    const QString path = dialog.selectedFiles().constFirst();
    // A phone's photo is a few MiB; what is far larger is no photo that a puzzle needs.
    constexpr qint64 maxChosenBytes = qint64{64} * 1024 * 1024;
    QFile file(path);
    QString reason;
    // The variant starts as the empty reason; only a successful fit replaces it with a picture.
    std::variant<board::Picture, QString> picture = reason;
    if (!file.open(QIODevice::ReadOnly)) {
        reason = file.errorString();
    } else if (file.size() > maxChosenBytes) {
        reason = tr("the file is larger than 64 MiB");
    } else {
        // FittedPicture keeps small pictures as they are and shrinks larger ones to JPEG; anything
        // it refuses comes back as a reason.
        picture = editor::FittedPicture(file.readAll());
        if (const auto *refused = std::get_if<QString>(&picture)) {
            reason = *refused;
        }
    }
    // On any reason, the row keeps its old picture.
    if (!reason.isEmpty()) {
        tell(this, QMessageBox::Warning,
             tr(R"("%1" cannot be a picture: %2)").arg(QFileInfo(path).fileName(), reason));
        return;
    }
    // The bytes go into the draft as a data address, so the puzzle carries the picture itself
    // rather than the file's name.
    setPicture(row, puzzle::DataAddress(std::get<board::Picture>(picture)));
}

void EditorWindow::setPicture(int row, const QString &picture)
{
    // A picture change is structural, so it is a step of its own and never merges with typing.
    editor::Draft after = m_draft;
    after.rows[row].picture = picture;
    // A chosen picture was checked when it was fitted.
    after.rows[row].checked = picture.isEmpty() ? std::nullopt : std::optional<QString>(QString());
    m_history.change(m_draft, after, editor::Structure);
}

void EditorWindow::start(const editor::Draft &draft, const QString &path)
{
    // Clearing the history means undo cannot reach the previous puzzle, and the new state counts
    // as clean.
    m_history.clear();
    m_path = path;
    // Pictures named by a file are looked up beside the puzzle file; a new puzzle has nowhere to
    // look.
    m_files = path.isEmpty() ? puzzle::PictureFiles() : puzzle::FilesBeside(path);
    showDraft(draft);
    // The "[*]" placeholder is where Qt shows the modified mark.
    setWindowTitle((path.isEmpty() ? tr("New puzzle") : QFileInfo(path).fileName()) +
                   QStringLiteral("[*] — ") + tr("Puzzle editor"));
    setWindowModified(false);
    m_title->setFocus();
}

bool EditorWindow::openFile(const QString &path)
{
    try {
        const puzzle::DecodedText text = puzzle::DecodeText(puzzle::ReadPuzzleFile(path));
        // An undecodable line is thrown as a PuzzleError, so that it reaches the same error box as
        // a file that cannot be read.
        if (text.badLine > 0) {
            throw puzzle::PuzzleError(path, text.badLine, text.problem);
        }
        // Steps run in order: read the draft from the lines, turn pictures named by files into
        // data addresses, then check those addresses once, so that showDraft does not have to.
        start(editor::WithPicturesChecked(editor::WithPicturesRead(editor::ReadDraft(text.lines),
                                                                   puzzle::FilesBeside(path))),
              path);
        // Saving always writes UTF-8, so the user is told when the file was in another encoding.
        if (text.encoding != puzzle::Encoding::Utf8) {
            statusBar()->showMessage(tr("The file is in %1; saving writes it as UTF-8.")
                                         .arg(puzzle::EncodingName(text.encoding)));
        }
        return true;
    } catch (const puzzle::PuzzleError &error) {
        tell(this, QMessageBox::Critical, QString::fromUtf8(error.what()));
        return false;
    }
}

void EditorWindow::editExercise(const board::Exercise &exercise)
{
    // With no path, the exercise opens as an unsaved new puzzle, so saving asks for a file.
    start(editor::DraftOf(exercise), QString());
}

int EditorWindow::focusedRow() const
{
    // Gives -1 while focus is outside every row, such as in the title or the problem list.
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        const RowWidgets &widgets = m_rows[row];
        if (widgets.word->hasFocus() || widgets.explanation->hasFocus() ||
            widgets.picture->hasFocus() || widgets.unpicture->hasFocus()) {
            return static_cast<int>(row);
        }
    }
    return -1;
}

void EditorWindow::addRow()
{
    // The new row goes after the focused row, or at the end when no row has focus.
    const int row = focusedRow() < 0 ? static_cast<int>(m_draft.rows.size()) : focusedRow() + 1;
    m_history.change(m_draft, editor::WithRowAdded(m_draft, row), editor::Structure);
    // This relies on the change having been shown already, so that m_rows has a widget at the new
    // row's place.
    m_rows[static_cast<std::size_t>(row)].word->setFocus();
}

void EditorWindow::removeRow()
{
    const int row = focusedRow();
    if (row < 0) {
        return;
    }
    // Only a row with content asks for confirmation; an empty row goes at once.
    if (!m_draft.rows[row].isEmpty() &&
        QMessageBox::question(this, windowTitle(),
                              tr("Remove row %1 with its word and explanation?").arg(row + 1)) !=
            QMessageBox::Yes) {
        return;
    }
    m_history.change(m_draft, editor::WithRowRemoved(m_draft, row), editor::Structure);
    if (!m_rows.empty()) {
        // Focus stays at the same place, or moves to the new last row when the last row was
        // removed.
        m_rows[std::min(static_cast<std::size_t>(row), m_rows.size() - 1)].word->setFocus();
    }
}

void EditorWindow::moveRow(int by)
{
    const int row = focusedRow();
    // A move past either end does nothing.
    if (row < 0 || row + by < 0 || row + by >= m_draft.rows.size()) {
        return;
    }
    const bool onWord = m_rows[static_cast<std::size_t>(row)].word->hasFocus();
    m_history.change(m_draft, editor::WithRowMoved(m_draft, row, by), editor::Structure);
    // Focus follows the moved content to its new place, in the word when it was there and in the
    // explanation otherwise, including when a picture button had focus.
    const RowWidgets &moved = m_rows[static_cast<std::size_t>(row) + by];
    (onWord ? moved.word : moved.explanation)->setFocus();
}

bool EditorWindow::save(bool asNew)
{
    QString path = m_path;
    if (path.isEmpty() || asNew) {
        QFileDialog dialog(this, tr("Save the puzzle"),
                           m_path.isEmpty() ? m_draft.title + QStringLiteral(".acronym") : m_path);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("acronym"));
        dialog.setNameFilters({tr("Puzzles (*.acronym *.txt)"), tr("All files (*)")});
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
            return false;
        }
        path = dialog.selectedFiles().constFirst();
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves the old file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(editor::DraftText(m_draft)) < 0 ||
        !file.commit()) {
        tell(this, QMessageBox::Critical,
             tr(R"(cannot write "%1": %2)").arg(path, file.errorString()));
        return false;
    }
    m_path = path;
    // After Save as, pictures named by a file are looked up beside the new path.
    m_files = puzzle::FilesBeside(path);
    // Marking the history clean clears the modified mark through cleanChanged.
    m_history.setClean();
    setWindowTitle(QFileInfo(path).fileName() + QStringLiteral("[*] — ") + tr("Puzzle editor"));
    // A draft the game cannot play is still saved; the status bar names its first problem.
    const QStringList problems = editor::Problems(m_draft, m_files);
    statusBar()->showMessage(problems.isEmpty()
                                 ? tr("Saved to %1.").arg(path)
                                 : tr("Saved to %1 as a draft: it cannot be played yet. %2")
                                       .arg(path, problems.first()));
    return true;
}

bool EditorWindow::mayDiscard()
{
    if (m_history.isClean()) {
        return true;
    }
    // True when there is nothing unsaved, when the save succeeds, or on Discard; Cancel, closing
    // the box, or a failed or cancelled save keeps the puzzle.
    switch (QMessageBox::question(
        this, windowTitle(), tr("The puzzle has changes that are not saved. Save them?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save)) {
    case QMessageBox::Save:
        return save(false);
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

void EditorWindow::newPuzzle()
{
    if (mayDiscard()) {
        start({}, {});
    }
}

void EditorWindow::chooseFile()
{
    if (!mayDiscard()) {
        return;
    }
    QFileDialog dialog(this, tr("Open a puzzle"), QFileInfo(m_path).absolutePath());
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({tr("Puzzles (*.acronym *.txt)"), tr("All files (*)")});
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        openFile(dialog.selectedFiles().constFirst());
    }
}

void EditorWindow::play()
{
    withPuzzle([this](const board::Exercise &exercise) { emit playAsked(exercise); });
}

void EditorWindow::withPuzzle(const std::function<void(const board::Exercise &)> &use)
{
    board::Exercise exercise;
    try {
        // The draft is written out and read back as the game reads a file, so what is played or
        // printed is what would be saved. A new puzzle is named "New puzzle" in the reader's
        // messages.
        exercise = puzzle::ParsePuzzle(editor::DraftText(m_draft),
                                       m_path.isEmpty() ? tr("New puzzle") : m_path, m_files)
                       .exercise;
    } catch (const puzzle::PuzzleError &) {
        // When the reader refuses the draft, the editor's own list of problems explains why,
        // instead of the reader's first error.
        tell(this, QMessageBox::Information,
             tr("The puzzle cannot be played yet:") + u'\n' +
                 editor::Problems(m_draft, m_files).join(u'\n'));
        return;
    }
    // The path is set after parsing: the real file, or empty for a puzzle that was never saved.
    exercise.path = m_path.toStdString();
    use(exercise);
}

void EditorWindow::closeEvent(QCloseEvent *event)
{
    // Closing asks about unsaved changes; Cancel keeps the window open.
    if (mayDiscard()) {
        event->accept();
    } else {
        event->ignore();
    }
}

// Ctrl+Z and its redo are the editor's in every field, so that rows come back with the letters.
bool EditorWindow::eventFilter(QObject *watched, QEvent *event)
{
    // On ShortcutOverride the key is accepted, which claims it from the window's Undo and Redo
    // shortcuts; the KeyPress that follows then takes one step. Neither event reaches the field's
    // own undo.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // The pressed key is compared with its modifiers, so Ctrl+Shift+Z is redo and not undo.
        const QKeySequence pressed(key->keyCombination());
        for (const auto &[sequences, back] :
             {std::pair{QKeySequence::keyBindings(QKeySequence::Undo), true},
              std::pair{editor::RedoKeys(), false}}) {
            if (sequences.contains(pressed)) {
                if (event->type() == QEvent::KeyPress) {
                    m_history.step(back);
                }
                event->accept();
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
