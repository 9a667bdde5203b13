// SPDX-FileCopyrightText: 2026 The acronym authors
// SPDX-License-Identifier: MIT

#include "crossword_window.h"

#include "announcer.h"
#include "flat_button.h"
#include "form_style.h"
#include "game_end.h"
#include "pictures.h"
#include "puzzle_identifier.h"
#include "read_aloud.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The outline of every box in a row whose last judged word was wrong.
const QColor wrongColour(160, 0, 0);
// The thick inner frame of the box that the caret is at.
const QColor currentColour(0, 0, 128);

} // namespace

// `lead` is how many cells the row is shifted right so that its key cell lines up with every other
// row's key cell; `columns` is the width of the whole board in cells.
BoxField::BoxField(const crossword::Game &game, int row, int lead, int columns, QWidget *parent)
    : QLineEdit(parent), m_game(game), m_row(row), m_lead(lead), m_columns(columns)
{
    setFrame(false);
    // Moving the caret changes which box is framed, so every move repaints.
    connect(this, &QLineEdit::cursorPositionChanged, this, [this] { update(); });
}

void BoxField::setWrong(bool wrong)
{
    m_wrong = wrong;
    update();
}

QSize BoxField::sizeHint() const
{
    // Three pixels of margin on each side, the same 3 that paintEvent and mousePressEvent offset
    // by.
    return {m_columns * side + 6, side + 6};
}

int BoxField::currentBox() const
{
    // The current box is the number of letters before the caret. LettersOf counts them, so a
    // letter made of more than one character is still one box.
    return static_cast<int>(crossword::LettersOf(text().left(cursorPosition())).size());
}

void BoxField::setCurrentBox(qsizetype box)
{
    // The reverse mapping: the caret goes after the first `box` letters, at their joined length in
    // characters. A `box` past the end puts it after the last letter.
    setCursorPosition(
        static_cast<int>(crossword::LettersOf(text()).mid(0, box).join(QString()).size()));
}

void BoxField::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    // The field paints everything itself, so QLineEdit's own text and caret never show.
    painter.fillRect(rect(), formColour);
    const crossword::Row &row = m_game.rows()[static_cast<std::size_t>(m_row)];
    const QStringList &entered = m_game.entered(m_row);
    const bool solved = m_game.solved(m_row);
    // The current box is clamped to the last one, so a caret after the last letter of a full row
    // still frames a box. Without focus, or once the row is solved, no box is framed (-1).
    const int current =
        hasFocus() && !solved ? std::min(currentBox(), static_cast<int>(entered.size()) - 1) : -1;
    int box = 0;
    // Plain cells are drawn as text and take no letter, so `box` counts only boxes and is the
    // index into `entered`.
    for (std::size_t cell = 0; cell < row.cells.size(); ++cell) {
        // `lead` shifts the whole row: with a lead of 2, cell 0 starts at 2 * side + 3.
        const QRect place((m_lead + static_cast<int>(cell)) * side + 3, 3, side, side);
        if (!row.cells[cell].box) {
            painter.setPen(Qt::black);
            painter.drawText(place, Qt::AlignCenter, row.cells[cell].text);
            continue;
        }
        // The key cell keeps the label colour even when the row is solved, so the answer's column
        // stays marked.
        const bool key = static_cast<int>(cell) == row.lead();
        painter.fillRect(place, key ? labelColour : solved ? rightColour : Qt::white);
        painter.setPen(m_wrong ? wrongColour : Qt::black);
        painter.drawRect(place.adjusted(0, 0, -1, -1));
        painter.drawText(place, Qt::AlignCenter, entered[box]);
        if (box == current) {
            painter.setPen(QPen(currentColour, 3));
            painter.drawRect(place.adjusted(2, 2, -3, -3));
        }
        ++box;
    }
    // A dashed outline around the whole field shows keyboard focus, because the painted boxes
    // alone would not show it.
    if (hasFocus()) {
        painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void BoxField::keyPressEvent(QKeyEvent *event)
{
    // Up, Down and Enter ask the window to change rows. Every other key goes to QLineEdit, whose
    // edit typed() then reshapes.
    switch (event->key()) {
    case Qt::Key_Up:
        emit moveAsked(-1);
        break;
    case Qt::Key_Down:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit moveAsked(1);
        break;
    default:
        QLineEdit::keyPressEvent(event);
    }
}

void BoxField::mousePressEvent(QMouseEvent *event)
{
    // The base class moves the caret first; the box is then worked out from the click's x, so the
    // caret lands before that box's letter.
    QLineEdit::mousePressEvent(event);
    const crossword::Row &row = m_game.rows()[static_cast<std::size_t>(m_row)];
    // The click's x minus the margin, divided by the box side and minus the row's lead, gives the
    // cell. It is clamped from 0 to the cell count, so a click left of the row goes to its start
    // and one past it goes to its end.
    const auto cell = static_cast<std::size_t>(
        std::clamp((static_cast<int>(event->position().x()) - 3) / side - m_lead, 0,
                   static_cast<int>(row.cells.size())));
    // Only boxes before that cell are counted, since plain cells hold no letter.
    const auto boxes = std::count_if(row.cells.begin(), row.cells.begin() + static_cast<long>(cell),
                                     [](const crossword::Cell &each) { return each.box; });
    // A solved row is read-only and shows its word, so the caret stays where the base class put
    // it.
    if (!m_game.solved(m_row)) {
        setCurrentBox(boxes);
    }
    update();
}

void BoxField::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // The window reads the row aloud and remembers it as the row for hints.
    emit focusTaken();
    update();
}

void BoxField::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    update();
}

CrosswordWindow::CrosswordWindow(const board::Exercise &exercise,
                                 std::shared_ptr<puzzle::RowPictures> pictures, QWidget *parent)
    : QWidget(parent, Qt::Window), m_exercise(exercise), m_game(crossword::Rows(exercise))
{
    // Without shared pictures, the window makes its own from the exercise's pictures.
    if (!pictures) {
        pictures = std::make_shared<puzzle::RowPictures>(exercise.pictures);
    }
    setObjectName(QStringLiteral("Crossword"));
    const QString title = QString::fromStdString(exercise.title);
    setWindowTitle(QStringLiteral("Кръстословица: %1").arg(title));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, formColour);
    setPalette(palette);
    setAutoFillBackground(true);
    setFont(FormFont());

    auto *layout = new QVBoxLayout(this);
    auto *heading = new QLabel(title, this);
    heading->setTextFormat(Qt::PlainText);
    heading->setAlignment(Qt::AlignCenter);
    heading->setAutoFillBackground(true);
    QPalette headed = heading->palette();
    headed.setColor(QPalette::Window, labelColour);
    heading->setPalette(headed);
    layout->addWidget(heading);
    auto *how = new QLabel(QStringLiteral("Прочети пояснението и напиши думата в квадратчетата. "
                                          "Първите букви в оцветената колона дават отговора."),
                           this);
    how->setWordWrap(true);
    layout->addWidget(how);

    // Every row's first box in one column.
    const std::vector<crossword::Row> &rows = m_game.rows();
    // Gives the board's width and its key column, from which each field's lead is found.
    const crossword::Columns columns = crossword::ColumnsOf(rows);
    auto *board = new QWidget;
    auto *grid = new QGridLayout(board);
    grid->setColumnStretch(1, 1);
    for (std::size_t at = 0; at < rows.size(); ++at) {
        const crossword::Row &row = rows[at];
        const int index = static_cast<int>(at);
        auto *number = new QLabel(QStringLiteral("%1.").arg(row.number), board);
        auto *clue = new QHBoxLayout;
        if (row.picture >= 0) {
            auto *picture = new QLabel(board);
            picture->setPixmap(
                QPixmap::fromImage(pictures->picture(static_cast<std::size_t>(row.picture))));
            clue->addWidget(picture);
        }
        auto *explanation = new QLabel(row.explanation, board);
        explanation->setTextFormat(Qt::PlainText);
        explanation->setWordWrap(true);
        clue->addWidget(explanation, 1);
        // The board's key column minus the row's own key cell, so that every row's key cell falls
        // in the same column.
        auto *field = new BoxField(m_game, index, columns.lead - row.lead(), columns.count, board);
        field->setAccessibleName(crossword::RowName(row));
        // Each row takes two grid rows: its number and clue at 2 * index, and its boxes below at 2
        // * index + 1.
        grid->addWidget(number, 2 * index, 0, Qt::AlignTop);
        grid->addLayout(clue, 2 * index, 1);
        grid->addWidget(field, 2 * index + 1, 1, Qt::AlignLeft);
        m_fields.push_back(field);
        connect(field, &QLineEdit::textEdited, this, [this, index] { typed(index); });
        // The row is read aloud only when focus comes from another row, not when focus returns to
        // the same row.
        connect(field, &BoxField::focusTaken, this, [this, index, field] {
            if (index != m_entered) {
                ReadAloud::shared().say(field->accessibleName());
            }
            m_focused = m_entered = index;
        });
        // Changing rows keeps the box number. The next row's caret goes to the same box, and
        // setCurrentBox caps it at that row's letters.
        connect(field, &BoxField::moveAsked, this, [this, field, index](int step) {
            const int to = index + step;
            if (to >= 0 && to < static_cast<int>(m_fields.size())) {
                BoxField *next = m_fields[static_cast<std::size_t>(to)];
                next->setFocus();
                next->setCurrentBox(field->currentBox());
            }
        });
    }
    auto *scroll = new QScrollArea(this);
    scroll->setWidget(board);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The board takes the window's width, so it scrolls only vertically.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(scroll, 1);

    m_key = new QLabel(this);
    layout->addWidget(m_key);
    auto *buttons = new QHBoxLayout;
    auto *hinting = new FlatButton(QStringLiteral("Подскажи буква"), rightColour, this);
    m_result = new FlatButton(QStringLiteral("Резултат"), labelColour, this);
    // Hidden until the game finishes, and hidden again by a restart.
    m_result->hide();
    auto *reset = new FlatButton(QStringLiteral("Чисти"), resetColour, this);
    for (FlatButton *button : {hinting, m_result, reset}) {
        button->setMinimumSize(button->sizeHint() + QSize(24, 8));
    }
    buttons->addWidget(hinting);
    buttons->addWidget(m_result);
    buttons->addStretch(1);
    buttons->addWidget(reset);
    layout->addLayout(buttons);
    connect(hinting, &QPushButton::clicked, this, &CrosswordWindow::hint);
    connect(m_result, &QPushButton::clicked, this, &CrosswordWindow::showResult);
    connect(reset, &QPushButton::clicked, this, &CrosswordWindow::restart);
    m_announcer = new Announcer(this);
    ReadAloud::shared().addSwitch(this, nullptr);

    showKey();
    resize(std::max(480, columns.count * BoxField::side + 80),
           std::min(720, board->sizeHint().height() + 200));
}

// The field keeps the letters alone, one for each box; a letter typed into a full row takes the
// place of the one after the cursor.
void CrosswordWindow::typed(int row)
{
    BoxField *field = m_fields[static_cast<std::size_t>(row)];
    // The raw text is reshaped before the game sees it, so the game only ever receives the field's
    // kept letters, and the caret is placed by box.
    const crossword::Typing kept =
        crossword::TypedInto(field->text(), field->currentBox(), m_game.entered(row).size());
    field->setText(kept.letters.join(QString()));
    field->setCurrentBox(kept.caret);
    // Any edit clears the wrong mark until the next judgement.
    field->setWrong(false);
    judge(row, m_game.type(row, field->text()));
}

void CrosswordWindow::judge(int row, const games::Move &move)
{
    BoxField *field = m_fields[static_cast<std::size_t>(row)];
    field->update();
    // What a move says is announced even when it has no verdict; only a judged move is also read
    // aloud.
    if (!move.said.isEmpty()) {
        m_announcer->say(move.said);
    }
    if (move.verdict == games::Verdict::None) {
        return;
    }
    ReadAloud::shared().say(move.said);
    const bool right = move.verdict == games::Verdict::Right;
    field->setWrong(!right);
    if (right) {
        // A right row is locked and shows the word as the puzzle has it, trimmed, in place of what
        // was typed.
        field->setReadOnly(true);
        field->setText(m_game.rows()[static_cast<std::size_t>(row)].word.trimmed());
    }
    showKey();
    // The session finishes and the result shows by itself; the button stays for opening the result
    // again.
    if (move.progress.finished()) {
        m_session.finish();
        m_result->show();
        showResult();
    }
}

void CrosswordWindow::hint()
{
    // The row last in use, or the first still to solve once that one is solved.
    int row = m_focused;
    // The loop moves on only while `row` is solved. If the focused row 2 is solved, row 0 is
    // solved and row 1 is not, it stops at 1. If every row is solved, it ends on the last row, and
    // the hint does nothing.
    for (int next = 0; next < static_cast<int>(m_fields.size()) && m_game.solved(row); ++next) {
        row = next;
    }
    if (m_game.solved(row)) {
        return;
    }
    const games::Move move = m_game.hint(row);
    BoxField *field = m_fields[static_cast<std::size_t>(row)];
    const QStringList &entered = m_game.entered(row);
    // The hint changes the game's letters, so the field is rewritten from them. The caret goes to
    // the first empty box, or after the last one when no box is empty.
    field->setText(entered.join(QString()));
    field->setFocus();
    const qsizetype empty = entered.indexOf(QString());
    field->setCurrentBox(empty < 0 ? entered.size() : empty);
    // The hint's move is judged like a typed one, so a hint that completes a row is marked and
    // announced the same way.
    judge(row, move);
}

void CrosswordWindow::restart()
{
    // A new game from the same rows drops every entered letter and every solved row.
    m_game = crossword::Game(m_game.rows());
    for (BoxField *field : m_fields) {
        field->clear();
        field->setReadOnly(false);
        field->setWrong(false);
    }
    m_result->hide();
    m_session.restart();
    showKey();
}

// The key column as read so far: shown letter by letter, and said as the answer so far.
void CrosswordWindow::showKey()
{
    // A key letter that is not yet known comes back empty and shows as a middle dot.
    const QStringList keys = m_game.keyColumn();
    QStringList shown;
    for (const QString &letter : keys) {
        shown << (letter.isEmpty() ? QStringLiteral("·") : letter);
    }
    m_key->setText(QStringLiteral("Отговорът: ") + shown.join(u' '));
    m_key->setAccessibleName(crossword::AnswerSoFar(keys));
}

void CrosswordWindow::showResult()
{
    // Runs both when the game finishes and from the Result button, so the session is asked for the
    // result each time.
    ShowGameEnd(this, m_announcer, QString::fromStdString(m_exercise.answer),
                m_session.result(QString::fromStdString(m_exercise.title),
                                 puzzle::Identifier(m_exercise), m_game.progress(), true));
}
