// SPDX-FileCopyrightText: 2026 The acronym authors
// SPDX-License-Identifier: MIT

#pragma once

#include "content.h"
#include "sheets.h"

class QWidget;

/// Prints the exercise's sheet on A4 through the system's print dialog over `parent`; the
/// worksheet ends with the link's QR code when the teacher asked for it.
void PrintSheet(QWidget *parent, const board::Exercise &exercise, sheets::Sheet sheet);
