// SPDX-FileCopyrightText: 2026 The acronym authors
// SPDX-License-Identifier: MIT

#include "game_end.h"

#include "announcer.h"
#include "messages.h"
#include "read_aloud.h"
#include "session.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>

namespace {

// Asks the learner's name and class for the result line. A blank name is not taken: the question
// says why, and the field keeps the focus.
class NameDialog : public QInputDialog
{
public:
    explicit NameDialog(QWidget *parent) : QInputDialog(parent), m_announcer(new Announcer(this))
    {
        setWindowTitle(QStringLiteral("Изпрати резултата"));
        setLabelText(QStringLiteral("Име и клас:"));
    }

    void done(int result) override
    {
        if (result == Accepted && textValue().trimmed().isEmpty()) {
            const QString needed = QStringLiteral("Напиши името и класа си, за да знае учителят "
                                                  "чий е резултатът.");
            setLabelText(needed);
            m_announcer->say(needed);
            if (auto *field = findChild<QLineEdit *>()) {
                field->setFocus();
            }
            return;
        }
        QInputDialog::done(result);
    }

private:
    Announcer *m_announcer;
};

} // namespace

void ShowGameEnd(QWidget *parent, Announcer *announcer, const QString &answer,
                 results::Result result)
{
    QMessageBox box(QMessageBox::Information, parent->windowTitle(),
                    games::EndMessage(answer, result.wrongTries), QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    const QPushButton *send =
        box.addButton(QStringLiteral("Изпрати резултата"), QMessageBox::ActionRole);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    ReadAloud::shared().say(box.text());
    box.exec();
    if (box.clickedButton() != send) {
        return;
    }
    // The line goes where the class talks to the teacher; the name is kept for the next game.
    QSettings settings;
    NameDialog asked(parent);
    asked.setTextValue(settings.value(QStringLiteral("results/name")).toString());
    if (asked.exec() != QDialog::Accepted) {
        return;
    }
    result.name = asked.textValue();
    settings.setValue(QStringLiteral("results/name"), result.name);
    const QString line = results::ResultLine(result);
    QGuiApplication::clipboard()->setText(line);
    announcer->say(QStringLiteral("Копирано"));
    ShowMessage(parent, QMessageBox::Information, parent->windowTitle(),
                QStringLiteral("Копирано. Постави реда там, където класът пише на учителя:\n\n") +
                    line);
}
