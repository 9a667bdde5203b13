// SPDX-FileCopyrightText: 2026 The acronym authors
// SPDX-License-Identifier: MIT

#pragma once

#include "draft.h"

#include <QKeySequence>
#include <QList>
#include <QUndoStack>
#include <functional>

namespace editor {

/// Which field a change was typed into, so that one field's keystrokes undo together.
enum Field
{
    Structure = -1, // rows added, removed, moved or left without a letter: never merged
    TitleField = 1,
    InstructionsField,
    AnswerField,
    RowFields = 100 // then two a row: its word, its explanation
};

/// Ctrl+Shift+Z, and Ctrl+Y as on Windows.
QList<QKeySequence> RedoKeys();

/// The editor's undo: each change of the draft whole, so that undoing it brings back the rows
/// with the letters. Changes of one run (typing on in one field, or deleting on) merge into one
/// step; what is typed after an undo or a redo is a step of its own.
class EditHistory : public QUndoStack
{
public:
    /// `show` shows a draft that a change, its undo or its redo brings.
    explicit EditHistory(std::function<void(const Draft &)> show);

    /// The change from `before` to `after`, typed into `field` (a `Field`); nothing when they are
    /// the same.
    void change(const Draft &before, const Draft &after, int field);
    /// Undoes the last step (`back`), or redoes the one undone last.
    void step(bool back);

private:
    std::function<void(const Draft &)> m_show;
    // The field and the kind (typing or deleting) of the last change, and the run it began.
    int m_lastField = 0;
    bool m_lastTyping = false;
    int m_run = 0;
};

} // namespace editor
