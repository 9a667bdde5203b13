// SPDX-FileCopyrightText: 2026 The acronym authors
// SPDX-License-Identifier: MIT

#include "link_dialog.h"

#include "build_settings.h"
#include "code_screen.h"
#include "messages.h"
#include "puzzle_link.h"
#include "qr_code.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QSettings>
#include <QVBoxLayout>

namespace {

const QString playerKey = QStringLiteral("link/player");
const QString onSheetKey = QStringLiteral("link/onSheet");

// The address showLink stored last, or the build's player address while none is stored; showLink
// stores the trimmed text on every edit, so an emptied field is remembered as empty, not as the
// default.
QString rememberedPlayer()
{
    return QSettings().value(playerKey, QString::fromUtf8(build::playerAddress)).toString();
}
// showLink divides this side among the code's modules plus eight more, so the drawn code keeps
// roughly this size whatever the link's length.
constexpr int codeSide = 480; // pixels, so that a projector makes it large

} // namespace

// m_text is made once from the exercise; afterwards only the player's address changes the link,
// through showLink.
LinkDialog::LinkDialog(const board::Exercise &exercise, QWidget *parent)
    : QDialog(parent), m_text(web::LinkText(exercise))
{
    setWindowTitle(QStringLiteral("Връзка и QR код"));
    m_player = new QLineEdit(rememberedPlayer());
    m_player->setAccessibleName(QStringLiteral("Адрес на играча"));
    m_shown = new QPlainTextEdit;
    m_shown->setReadOnly(true);
    m_shown->setAccessibleName(QStringLiteral("Връзка"));
    m_shown->setTabChangesFocus(true);
    // Fixed at four text lines whatever the link's length, so the dialog's layout does not grow
    // with a long link.
    m_shown->setFixedHeight(m_shown->fontMetrics().lineSpacing() * 4);
    m_code = new QLabel;
    m_code->setAlignment(Qt::AlignCenter);
    m_code->setMinimumSize(codeSide, codeSide);
    m_code->setAccessibleName(QStringLiteral("QR код на връзката"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    QPushButton *copy =
        buttons->addButton(QStringLiteral("Копирай връзката"), QDialogButtonBox::ActionRole);
    m_save = buttons->addButton(QStringLiteral("Запази QR кода…"), QDialogButtonBox::ActionRole);
    m_whole = buttons->addButton(QStringLiteral("На цял екран"), QDialogButtonBox::ActionRole);
    m_whole->setShortcut(Qt::Key_F11);
    m_whole->setToolTip(QStringLiteral("На цял екран (F11)"));

    auto *fields = new QFormLayout;
    fields->addRow(QStringLiteral("Адрес на играча:"), m_player);
    m_example = new QLabel(QStringLiteral(
        "Този адрес е само за пример: на него няма играч. Напишете адреса, на който сте качили "
        "играча."));
    m_example->setWordWrap(true);
    fields->addRow(m_example);
    fields->addRow(QStringLiteral("Връзка:"), m_shown);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    // Built only for an exercise with pictures, and never hidden afterwards.
    if (web::HasPictures(exercise)) {
        auto *note = new QLabel(QStringLiteral(
            "Картините не влизат във връзката. За тях изпратете файла или страницата."));
        note->setWordWrap(true);
        layout->addWidget(note);
    }
    layout->addWidget(m_code, 1);
    auto *onSheet = new QCheckBox(QStringLiteral("Печатай QR кода на работния лист"));
    // The checkbox reads and writes the very setting SheetCode checks, so a change counts for the
    // next worksheet with no further call.
    onSheet->setChecked(QSettings().value(onSheetKey).toBool());
    connect(onSheet, &QCheckBox::toggled, this,
            [](bool checked) { QSettings().setValue(onSheetKey, checked); });
    layout->addWidget(onSheet);
    layout->addWidget(buttons);

    // Every edit of the address rebuilds the link and its code and stores the address at once,
    // with no Apply step.
    connect(m_player, &QLineEdit::textChanged, this, &LinkDialog::showLink);
    connect(copy, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(m_link); });
    connect(m_save, &QPushButton::clicked, this, &LinkDialog::saveCode);
    // The button is enabled only while showLink found a code for m_link, so std::get finds a
    // QrCode here; the title is copied into the lambda when the dialog is built.
    connect(m_whole, &QPushButton::clicked, this,
            [this, title = QString::fromStdString(exercise.title)] {
                const auto code = std::get<web::QrCode>(web::QrCodeOf(m_link));
                (new CodeScreen(title, code, this))->showFullScreen();
            });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Called once by hand so that the first link, its code and the example note show before any
    // edit.
    showLink();
    copy->setFocus();
}

// The link to the player's address as it stands, which is remembered, and its code.
void LinkDialog::showLink()
{
    const QString player = m_player->text().trimmed();
    QSettings().setValue(playerKey, player);
    m_link = web::PuzzleLink(player, m_text);
    // For the example address the note is shown and also given to screen readers as the field's
    // description; for any other address both are cleared.
    const bool example = web::IsExampleAddress(player);
    m_example->setVisible(example);
    m_player->setAccessibleDescription(example ? m_example->text() : QString());
    m_shown->setPlainText(m_link);
    const auto code = web::QrCodeOf(m_link);
    if (const auto *made = std::get_if<web::QrCode>(&code)) {
        // A 25-module code gets 480 / 33 = 14 pixels a module; for a code over 472 modules the
        // division gives 0, and max keeps one pixel.
        const int module = std::max(1, codeSide / (made->size + 8));
        m_code->setPixmap(QPixmap::fromImage(web::QrImage(*made, module)));
        m_save->setEnabled(true);
    } else {
        m_code->setText(QStringLiteral("Няма QR код: ") + std::get<QString>(code));
        m_code->setWordWrap(true);
        m_save->setEnabled(false);
    }
    // Full screen follows the save button, so both are on exactly when a code exists.
    m_whole->setEnabled(m_save->isEnabled());
}

QImage LinkDialog::SheetCode(const board::Exercise &exercise)
{
    // An empty image means no code on the sheet, both when the setting is off and when the link
    // has no code.
    if (!QSettings().value(onSheetKey).toBool()) {
        return {};
    }
    // Built from the remembered address and the exercise alone, so it needs no open dialog.
    const auto code = web::QrCodeOf(web::PuzzleLink(rememberedPlayer(), web::LinkText(exercise)));
    const auto *made = std::get_if<web::QrCode>(&code);
    return made != nullptr ? web::QrImage(*made, 1) : QImage();
}

void LinkDialog::saveCode()
{
    // m_folder lives only as long as this dialog, so a later dialog starts without the folder used
    // here.
    QFileDialog dialog(this, tr("Save the QR code"),
                       QFileInfo(m_folder, QStringLiteral("връзка.png")).filePath());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("png"));
    dialog.setNameFilters({tr("Pictures (*.png)"), tr("Drawings (*.svg)")});
    // Cancelling, or accepting with no file, leaves the link, code and folder as they were.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    const QString path = dialog.selectedFiles().constFirst();
    // The folder is remembered before writing, so it is kept even when the write fails.
    m_folder = QFileInfo(path).absolutePath();
    // WriteQrCode works from m_link and the path, giving an empty string on success; any message
    // it gives is shown as an error and the dialog stays open.
    if (const QString error = web::WriteQrCode(m_link, path); !error.isEmpty()) {
        ShowMessage(this, QMessageBox::Critical, windowTitle(), error);
    }
}
