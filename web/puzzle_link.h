// SPDX-FileCopyrightText: 2026 The acronym authors
// SPDX-License-Identifier: MIT

#pragma once

#include "content.h"

#include <QByteArray>
#include <QString>

/// Links that carry a puzzle in their fragment, the part after '#', which a browser never sends
/// to the server: the player's page reads the puzzle from there and plays it.
namespace web {

/// What a link's fragment starts with: the version of its format, then a '.'. Version 1 carries
/// the text in UTF-8; version 2 in windows-1251, a byte a character, which makes a Bulgarian
/// puzzle's link a third shorter. The player reads both.
inline constexpr char utf8Version[] = "1";
inline constexpr char windows1251Version[] = "2";

/// The text that a link carries for an exercise: its puzzle as the editors write it (title,
/// answer, instructions, then one pair a line in the answer's order), without comments and without
/// pictures, which would make a link too long for a chat or a QR code.
QByteArray LinkText(const board::Exercise &exercise);

/// The link to `player` that carries `text` (UTF-8): "PLAYER#2." and the text in windows-1251
/// where each of its characters has a place there, otherwise "PLAYER#1." and the text as it is;
/// packed with raw DEFLATE and written in base64url, without padding.
QString PuzzleLink(const QString &player, const QByteArray &text);

/// Whether `player` is on a domain kept for examples (example.org, example.com, example.net, or
/// below one), where no player is: a link to it plays nowhere.
bool IsExampleAddress(const QString &player);

/// Whether any explanation of the exercise has a picture, which its link leaves out.
bool HasPictures(const board::Exercise &exercise);

} // namespace web
