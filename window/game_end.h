// SPDX-FileCopyrightText: 2026 The acronym authors
// SPDX-License-Identifier: MIT

#pragma once

#include "results.h"

#include <QString>

class Announcer;
class QWidget;

/// The message that ends a game: the answer and the wrong tries. Its «Изпрати резултата» asks the
/// learner's name, which may not be blank and is kept for the next game, and copies `result`'s line
/// under it for the learner to send; `announcer` tells screen readers that it is copied.
void ShowGameEnd(QWidget *parent, Announcer *announcer, const QString &answer,
                 results::Result result);
