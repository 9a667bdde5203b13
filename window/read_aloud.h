// SPDX-FileCopyrightText: 2026 The acronym authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QString>
#include <optional>

class QAction;
class QMenu;
class QTextToSpeech;
class QWidget;

/// Reads aloud in Bulgarian what a game says, for a learner who reads slowly: the row chosen, each
/// verdict, the end message and the crossword's row entered. It is off until the learner turns it
/// on, which is kept for the next time. A screen reader speaks as before: read-aloud is for those
/// who see. The speech engine is made when it is first needed, never at start.
class ReadAloud : public QObject
{
    Q_OBJECT

public:
    /// The program's one: the switch is the same in every window.
    static ReadAloud &shared();

    bool isOn();
    void setOn(bool on);

    /// Says `text` in place of whatever it was saying, when it is on and can speak.
    void say(const QString &text);

    /// Why it cannot speak: no speech engine, or no Bulgarian voice; empty when it can. Asking
    /// makes the engine.
    QString unavailable();

    /// «Чети на глас» (Ctrl+Shift+R) for `window` and its `menu`: checked while it is on, and
    /// disabled, with the reason as its tooltip, once it is known that it cannot speak.
    QAction *addSwitch(QWidget *window, QMenu *menu);

signals:
    void switched(bool on);

private:
    ReadAloud();
    static bool hasEngine();

    QTextToSpeech *m_engine = nullptr; // made when first needed
    QString m_unavailable;             // why it cannot speak, once it has tried
    bool m_tried = false;
    std::optional<bool> m_on; // the switch, as kept in the settings
};
