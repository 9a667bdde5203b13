// SPDX-FileCopyrightText: 2026 The acronym authors
// SPDX-License-Identifier: MIT

#include "edit_history.h"

#include <QUndoCommand>
#include <utility>

namespace editor {

namespace {

// One change of the draft, whole. Changes of one run merge into one step.
class Change : public QUndoCommand
{
public:
    Change(std::function<void(const Draft &)> show, Draft before, Draft after, int field, int run)
        : m_show(std::move(show)), m_before(std::move(before)), m_after(std::move(after)),
          m_field(field), m_run(run)
    {}

    // Shows the draft from before the change; the whole draft comes back, rows and letters
    // included, not only the field that was typed into.
    void undo() override { m_show(m_before); }
    // QUndoStack::push calls redo at once, so pushing a change is also what shows its draft.
    void redo() override { m_show(m_after); }
    // The field is the id: QUndoStack tries mergeWith only between commands of the same id, and
    // never for -1, which is Structure, so a structural change always stays a step of its own.
    int id() const override { return m_field; }
    bool mergeWith(const QUndoCommand *other) override
    {
        // The cast holds for the commands that change() pushes, which are all of this class.
        const auto *next = static_cast<const Change *>(other);
        if (next->m_run != m_run) {
            return false;
        }
        // The merged step keeps its own before and takes the newer after, so one undo goes back to
        // where the run began.
        m_after = next->m_after;
        return true;
    }

private:
    std::function<void(const Draft &)> m_show;
    Draft m_before;
    Draft m_after;
    int m_field;
    int m_run;
};

// The rows as the answer's letters shape them: how many, and which have a letter.
QList<bool> shapeOf(const Draft &draft)
{
    // Two drafts with the same text but another count of rows, or another row left without a
    // letter, differ in shape.
    QList<bool> shape;
    for (const Row &row : draft.rows) {
        shape << row.lettered;
    }
    return shape;
}

qsizetype lengthOf(const Draft &draft)
{
    // Only the typed text counts; pictures, notes and comments add nothing. A change that keeps
    // the length, such as replacing a selection with as many characters, counts as deleting.
    qsizetype length =
        draft.title.size() + draft.instructions.join(u'\n').size() + draft.answer.size();
    for (const Row &row : draft.rows) {
        length += row.word.size() + row.explanation.size();
    }
    return length;
}

} // namespace

QList<QKeySequence> RedoKeys()
{
    return {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y};
}

EditHistory::EditHistory(std::function<void(const Draft &)> show) : m_show(std::move(show)) {}

void EditHistory::change(const Draft &before, const Draft &after, int field)
{
    // An edit that leaves the draft as it was adds no step to the history.
    if (after == before) {
        return;
    }
    // A change that adds, removes or unletters rows is structural whatever field it was typed
    // into. For example, typing a letter into the answer brings a row, so that keystroke becomes a
    // step of its own.
    if (shapeOf(after) != shapeOf(before)) {
        field = Structure;
    }
    const bool typing = lengthOf(after) > lengthOf(before);
    // A new run starts on a structural change, on another field, or on a switch between typing and
    // deleting. For example, typing "ab" into the title and then pressing Backspace makes two
    // steps: "ab" and the deletion.
    if (field == Structure || field != m_lastField || typing != m_lastTyping) {
        ++m_run;
    }
    m_lastField = field;
    m_lastTyping = typing;
    push(new Change(m_show, before, after, field, m_run));
}

void EditHistory::step(bool back)
{
    // Forgetting the last field makes the next change start a new run. Without it, typing after an
    // undo could merge into the step that now lies below the undone ones.
    m_lastField = Structure;
    back ? undo() : redo();
}

} // namespace editor
