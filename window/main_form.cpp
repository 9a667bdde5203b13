// SPDX-FileCopyrightText: 2026 The acronym authors
// SPDX-License-Identifier: MIT

#include "main_form.h"

#include "announcer.h"
#include "build_settings.h"
#include "flat_button.h"
#include "form_style.h"
#include "game_end.h"
#include "hamburger.xpm"
#include "list_box.h"
#include "messages.h"
#include "pictures.h"
#include "puzzle_identifier.h"
#include "read_aloud.h"
#include "results.h"
#include "row_picture.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The hidden quotation box's text as authored; CR LF ends each line.
const QString quotation =
    QStringLiteral("Неприятното в това да си първият, направил нещо по \r\n"
                   "правилния начин, е, че никой не оценява колко трудно е \r\n"
                   "било. \r\n");

// How to play, for an exercise that brings no instructions of its own.
std::vector<std::string> playInstructions(std::size_t letters)
{
    // The board's own paragraphs for this many letters, with one more on starting again and on
    // opening another exercise.
    std::vector<std::string> paragraphs = board::PlayInstructions(letters);
    paragraphs.emplace_back("«Чисти» започва отначало. С Ctrl+O се отваря друга задача.");
    return paragraphs;
}

// The window as authored; an exercise with pictures widens it by a column for the chosen one.
const QRect formTwips = twips(0, 0, 9120, 5400);
// The picture sits at the form's right edge, 9120 twips, level with the lists' top at 840; 3480
// twips make a square of 232 pixels.
const QRect pictureTwips = twips(9120, 840, 3480, 3480);
// 3600 twips are 240 pixels: the picture's 232 plus an 8-pixel margin added to the form's width.
constexpr int pictureColumn = 3600 / 15;

QLabel *makeLabel(QWidget *form, const QString &text, const QColor &background)
{
    // The text goes through shown, so CR LF becomes one line break; plain text format shows any
    // markup-like text literally.
    auto *label = new QLabel(shown(text), form);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Without autofill the palette's Window colour would not be painted behind the label.
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, background);
    label->setPalette(palette);
    return label;
}

QPlainTextEdit *makeText(QWidget *form, const QString &text)
{
    auto *box = new QPlainTextEdit(shown(text), form);
    box->setReadOnly(true);
    // Read-only but selectable by keyboard, so the text can be stepped through without a mouse;
    // Tab then leaves the box instead of being typed into it.
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setTabChangesFocus(true);
    // The vertical bar is always there and the horizontal never, so long lines wrap and the text's
    // width stays the same as text grows.
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return box;
}

} // namespace

// A fixed-size window with a title, system menu and close button; CustomizeWindowHint keeps only
// the hints named here.
MainForm::MainForm(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowIcon(QPixmap(hamburger_xpm));
    // 9120 by 5400 twips give 608 by 360 pixels; showPictures widens this for an exercise with
    // pictures.
    setFixedSize(formTwips.size());
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, formColour);
    setPalette(palette);
    setAutoFillBackground(true);
    setFont(FormFont());

    // The heading is empty until play sets the exercise's title.
    m_heading = place(makeLabel(this, QString(), labelColour), QStringLiteral("Label1_0"),
                      twips(960, 0, 6615, 375));
    place(makeLabel(this, QStringLiteral("Дума"), labelColour), QStringLiteral("Label1_1"),
          twips(120, 480, 1575, 375));
    place(makeLabel(this, QStringLiteral("Пояснение"), labelColour), QStringLiteral("Label1_2"),
          twips(1800, 480, 6015, 375));
    place(makeLabel(this, QStringLiteral("Анаграма"), labelColour), QStringLiteral("Label1_3"),
          twips(7920, 480, 1095, 375));

    // Each list starts at the same left twips as its heading at 480, so it sits right under its
    // label.
    m_list1[0] = place(new ListBox(this), QStringLiteral("List1_0"), twips(120, 840, 1575, 2055));
    m_list1[1] = place(new ListBox(this), QStringLiteral("List1_1"), twips(1800, 840, 6015, 2055));
    m_list3 = place(new ListBox(this), QStringLiteral("List3"), twips(7920, 840, 1095, 2055));
    m_list1[0]->setAccessibleName(QStringLiteral("Дума"));
    m_list1[1]->setAccessibleName(QStringLiteral("Пояснение"));
    m_list3->setAccessibleName(QStringLiteral("Анаграма"));
    m_pictureHeading = place(makeLabel(this, QStringLiteral("Картина"), labelColour),
                             QStringLiteral("Label1_4"), twips(9120, 480, 3480, 375), false);
    // The picture repeats what its explanation says: a screen reader has it from the list.
    m_picture = place(new QLabel(this), QStringLiteral("Picture1"), pictureTwips, false);
    m_picture->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Any selection change in the explanations, by key or by mouse, updates the large picture,
    // while only a click or Space speaks the row.
    connect(m_list1[1], &QListWidget::itemSelectionChanged, this, &MainForm::showChosenPicture);
    // Only the word and explanation lists speak a chosen row; the anagram list stays quiet.
    for (ListBox *list : m_list1) {
        connect(list, &ListBox::rowChosen, this,
                [](const QString &text) { ReadAloud::shared().say(text); });
    }

    m_command1 = {place(new FlatButton(QStringLiteral("Избрах"), rightColour, this),
                        QStringLiteral("Command1_0"), twips(720, 3000, 1815, 285)),
                  place(new FlatButton(QStringLiteral("Чисти"), resetColour, this),
                        QStringLiteral("Command1_1"), twips(5640, 3000, 1815, 285))};

    // A finished game's result, offered again until «Чисти»; hidden while a game goes on.
    m_result = place(new FlatButton(QStringLiteral("Резултат"), labelColour, this),
                     QStringLiteral("Command2"), twips(7920, 3000, 1095, 285), false);
    connect(m_result, &QPushButton::clicked, this, &MainForm::showResult);

    m_instructions =
        place(makeText(this, QString()), QStringLiteral("Text1_0"), twips(120, 3480, 8775, 1815));
    place(makeText(this, quotation), QStringLiteral("Text1_1"), twips(600, 3240, 6735, 1815),
          false);

    setTabOrder(m_instructions, m_list1[0]);
    setTabOrder(m_list1[0], m_list1[1]);
    setTabOrder(m_list1[1], m_command1[0]);
    setTabOrder(m_command1[0], m_list3);
    setTabOrder(m_list3, m_result);
    setTabOrder(m_result, m_command1[1]);
    // The instructions take the focus first, so they are the first thing the learner reaches.
    m_instructions->setFocus();

    // index is captured by value, so each button calls Command1Click with its own 0 or 1.
    for (int index = 0; index < 2; ++index) {
        connect(m_command1[static_cast<std::size_t>(index)], &QPushButton::clicked, this,
                [this, index] { Command1Click(index); });
    }

    m_announcer = new Announcer(this);

    setupCommands();
}

bool MainForm::play(const board::Exercise &exercise, std::shared_ptr<puzzle::RowPictures> pictures)
{
    setWindowTitle(WindowCaption(QString::fromUtf8(build::publisherAddress),
                                 QString::fromStdString(exercise.caption)));
    // The heading is the title followed by a line break, as authored.
    m_heading->setText(QString::fromStdString(exercise.title) + u'\n');
    QString paragraphs;
    // The exercise's own instructions, when it has any, replace the default ones, which are sized
    // by the number of words; each paragraph ends with a line break.
    for (const std::string &paragraph : exercise.instructions.empty()
                                            ? playInstructions(exercise.rows.words.size())
                                            : exercise.instructions) {
        paragraphs += QString::fromStdString(paragraph) + u'\n';
    }
    m_instructions->setPlainText(paragraphs);
    // Stored before the pictures and the board, because showChosenPicture reads m_exercise and can
    // run as soon as the explanations' selection changes.
    m_exercise = exercise;
    showPictures(exercise, std::move(pictures));
    // An exercise without a path keeps the folder of the one before.
    if (!exercise.path.empty()) {
        m_folder = QFileInfo(QString::fromStdString(exercise.path)).absolutePath();
    }
    m_result->hide();
    try {
        // The four master columns are emptied before FillMasters; if filling fails, the error is
        // shown and false returned, while the title, instructions and pictures already show the
        // new exercise.
        for (board::MemoryColumn &master : m_list2) {
            master.Clear();
        }
        board::FillMasters(columns(), exercise.rows);
        board::ResetBoard(columns());
    } catch (const std::exception &error) {
        report(error);
        return false;
    }
    // Sized from the anagram column as the fill left it, so it is made only after a fill that
    // succeeded.
    m_matching = games::Matching(m_list3->ListCount());
    m_session.restart();
    return true;
}

// Each picture as its row shows it, decoded when the row is first drawn; the large one is decoded
// when it is first chosen. A window without pictures stays as authored.
void MainForm::showPictures(const board::Exercise &exercise,
                            std::shared_ptr<puzzle::RowPictures> pictures)
{
    // Pictures are decoded here only when the caller gave none; an exercise without pictures keeps
    // a null pointer.
    if (!pictures && !exercise.pictures.empty()) {
        pictures = std::make_shared<puzzle::RowPictures>(exercise.pictures);
    }
    m_rowPictures = pictures;
    QHash<QString, QIcon> icons;
    m_pictures.clear();
    // One icon for each row that has a picture, keyed by its explanation; when two rows share an
    // explanation, the later row's icon wins.
    for (std::size_t row = 0; row < exercise.pictures.size(); ++row) {
        icons.insert(QString::fromStdString(exercise.rows.explanations[row]),
                     RowPictureIcon(pictures, row));
    }
    const bool pictured = !icons.isEmpty();
    m_list1[1]->setIcons(icons);
    // An empty icon size without pictures keeps the list as authored.
    m_list1[1]->setIconSize(pictured ? puzzle::rowPictureSize : QSize());
    m_pictureHeading->setVisible(pictured);
    m_picture->setVisible(pictured);
    m_picture->clear();
    // With at least one picture the form widens by 240 pixels, from 608 to 848, and stays 360
    // tall.
    setFixedSize(formTwips.size() + QSize(pictured ? pictureColumn : 0, 0));
}

void MainForm::showChosenPicture()
{
    const int chosen = m_list1[1]->ListIndex();
    if (chosen < 0) {
        m_picture->clear();
        return;
    }
    const QString explanation = m_list1[1]->item(chosen)->text();
    // Each explanation is decoded once and kept in m_pictures until the next play; a text found in
    // no row, or in a row past the pictures, keeps an empty pixmap so the search is not repeated.
    if (!m_pictures.contains(explanation)) {
        const std::vector<std::string> &explanations = m_exercise.rows.explanations;
        // The first row whose explanation equals the text; when explanations repeat, the first
        // one's picture is shown here, though the icon came from the last.
        const auto row = static_cast<std::size_t>(
            std::find(explanations.begin(), explanations.end(), explanation.toStdString()) -
            explanations.begin());
        // The large picture is decoded at the picture box's 232 by 232 pixels.
        m_pictures.insert(explanation,
                          row < m_exercise.pictures.size()
                              ? QPixmap::fromImage(puzzle::DecodedPicture(
                                    QByteArray::fromStdString(m_exercise.pictures[row].bytes),
                                    pictureTwips.size()))
                              : QPixmap());
    }
    m_picture->setPixmap(m_pictures.value(explanation));
}

board::Board MainForm::columns()
{
    // Built afresh on each call: the two visible lists with the two key columns, then the four
    // master columns, then the anagram list.
    return {{*m_list1[0], *m_list1[1], m_keys[0], m_keys[1]},
            {m_list2[0], m_list2[1], m_list2[2], m_list2[3]},
            *m_list3};
}

void MainForm::Command1Click(int index)
{
    // Nothing may leave an event handler by exception: Qt's event loop cannot carry it.
    try {
        // Button 0 judges the current choice; button 1 resets the board, the matching and the
        // session, and hides the result button.
        if (index == 0) {
            tell(m_matching.judge(board::CheckChoice(columns())));
        } else if (index == 1) {
            board::ResetBoard(columns());
            m_matching.reset();
            m_session.restart();
            m_result->hide();
        }
    } catch (const std::exception &error) {
        report(error);
        // After the error is shown, the program ends with a failure status.
        QCoreApplication::exit(EXIT_FAILURE);
    }
}

void MainForm::tell(const games::Move &move)
{
    // A move with no verdict neither scrolls nor speaks.
    if (move.verdict == games::Verdict::None) {
        return;
    }
    if (move.verdict == games::Verdict::Right) {
        // A right answer scrolls the anagram list to the row it filled, so the learner sees it.
        m_list3->scrollToItem(m_list3->item(move.slot));
    }
    // Said through both the announcer and the shared ReadAloud.
    m_announcer->say(move.said);
    ReadAloud::shared().say(move.said);
    // The session is finished before its result is asked for; the message then shows at once, and
    // the button stays to show it again until «Чисти».
    if (move.progress.finished()) {
        m_session.finish();
        m_result->show();
        showResult();
    }
}

// The message that ends a game; «Изпрати резултата» in it sends the result on.
void MainForm::showResult()
{
    ShowGameEnd(this, m_announcer, QString::fromStdString(m_exercise.answer),
                m_session.result(QString::fromStdString(m_exercise.title),
                                 puzzle::Identifier(m_exercise), m_matching.progress(), false));
}

void MainForm::report(const std::exception &error)
{
    // The translated heading and the exception's text, each on its own line.
    ShowMessage(this, QMessageBox::Critical, windowTitle(),
                tr("The program stops because of an error:") + u'\n' +
                    QString::fromUtf8(error.what()));
}
