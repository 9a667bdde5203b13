// SPDX-FileCopyrightText: 2026 The acronym authors
// SPDX-License-Identifier: MIT

#include "read_aloud.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>
#include <QSettings>
#include <algorithm>
#ifdef ACRONYM_SPEECH
#include <QTextToSpeech>
#endif

namespace {

const QString switchKey = QStringLiteral("readAloud/on");

#ifdef ACRONYM_SPEECH
// Children of about ten hear a little slower than the engine's own pace: about 0.9 of it.
constexpr double childrensRate = -0.1;
#endif

} // namespace

ReadAloud::ReadAloud() : QObject(QCoreApplication::instance()) {}

ReadAloud &ReadAloud::shared()
{
    static QPointer<ReadAloud> one; // a child of the application, which deletes it
    if (one.isNull()) {
        one = new ReadAloud;
    }
    return *one;
}

bool ReadAloud::isOn()
{
    if (!m_on) { // read when first asked: settings are not read at start
        m_on = QSettings().value(switchKey, false).toBool();
    }
    return *m_on;
}

void ReadAloud::setOn(bool on)
{
    if (on == isOn()) {
        return;
    }
    m_on = on;
    QSettings().setValue(switchKey, on);
    if (!on) {
        say({});
    }
    emit switched(on);
}

#ifdef ACRONYM_SPEECH

void ReadAloud::say(const QString &text)
{
    if (m_engine != nullptr) {
        m_engine->stop(QTextToSpeech::BoundaryHint::Immediate);
    }
    if (!text.trimmed().isEmpty() && isOn() && unavailable().isEmpty()) {
        m_engine->say(text);
    }
}

bool ReadAloud::hasEngine()
{
    return !QTextToSpeech::availableEngines().isEmpty();
}

QString ReadAloud::unavailable()
{
    if (m_tried) {
        return m_unavailable;
    }
    m_tried = true;
    if (!hasEngine()) {
        m_unavailable = QStringLiteral("Няма програма за четене на глас.");
        return m_unavailable;
    }
    m_engine = new QTextToSpeech(this);
    const QList<QLocale> locales = m_engine->availableLocales();
    const auto bulgarian = std::find_if(locales.begin(), locales.end(), [](const QLocale &locale) {
        return locale.language() == QLocale::Bulgarian;
    });
    if (m_engine->state() == QTextToSpeech::Error || bulgarian == locales.end()) {
        m_unavailable = m_engine->state() == QTextToSpeech::Error
                            ? QStringLiteral("Програмата за четене на глас не работи.")
                            : QStringLiteral("Няма български глас за четене.");
        return m_unavailable;
    }
    m_engine->setLocale(*bulgarian);
    m_engine->setRate(childrensRate);
    return m_unavailable;
}

#else

void ReadAloud::say(const QString & /*text*/) {}

bool ReadAloud::hasEngine()
{
    return false;
}

QString ReadAloud::unavailable()
{
    return QStringLiteral("Тази версия на програмата не чете на глас.");
}

#endif

QAction *ReadAloud::addSwitch(QWidget *window, QMenu *menu)
{
    auto *action = new QAction(QStringLiteral("Чети на глас"), window);
    action->setCheckable(true);
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
    // Disabled, with the reason, once speaking is known to be out of reach.
    const auto showWhetherAvailable = [this, action] {
        const QString why = unavailable();
        action->setEnabled(why.isEmpty());
        action->setToolTip(why);
        return why.isEmpty();
    };
    connect(action, &QAction::triggered, this, [this, action, showWhetherAvailable] {
        setOn(!isOn() && showWhetherAvailable());
        action->setChecked(isOn());
    });
    connect(this, &ReadAloud::switched, action, &QAction::setChecked);
    if (menu != nullptr) {
        // Without an engine at all, the menu shows so before the entry is tried; a voice is
        // looked for when it is first turned on, for that starts the engine.
        menu->setToolTipsVisible(true);
        connect(menu, &QMenu::aboutToShow, action, [this, action, showWhetherAvailable] {
            action->setChecked(isOn());
            if (!hasEngine()) {
                showWhetherAvailable();
            }
        });
        menu->addAction(action);
    }
    window->addAction(action);
    return action;
}
