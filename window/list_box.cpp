// SPDX-FileCopyrightText: 2026 The acronym authors
// SPDX-License-Identifier: MIT

#include "list_box.h"

#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>

ListBox::ListBox(QWidget *parent) : QListWidget(parent)
{
    // Without sorting each row stays at the position AddItem put it, so the positions the board
    // passes to List, RemoveItem and ListIndex match the rows.
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    // A row wider than the list is scrolled to, never cut short.
    setTextElideMode(Qt::ElideNone);
}

void ListBox::Clear()
{
    clear();
}

void ListBox::AddItem(const std::string &text)
{
    const QString shown = QString::fromStdString(text);
    auto *item = new QListWidgetItem(shown);
    // The icon is looked up by the row's exact text, so a row gets its picture wherever the board
    // places it.
    if (const auto icon = m_icons.find(shown); icon != m_icons.end()) {
        item->setIcon(*icon);
    }
    addItem(item);
}

std::string ListBox::List(int position) const
{
    checkRow("List", position);
    return item(position)->text().toStdString();
}

void ListBox::List(int position, const std::string &text)
{
    checkRow("List", position);
    const QString shown = QString::fromStdString(text);
    item(position)->setText(shown);
    // value gives a null icon for a text with no entry, which clears any icon the row had before.
    item(position)->setIcon(m_icons.value(shown));
}

void ListBox::RemoveItem(int position)
{
    checkRow("RemoveItem", position);
    // The selection is read before the row goes, and ListIndex is set afterwards only when the
    // view's own choice differs from the row keptSelection gives.
    const int selected = ListIndex();
    delete takeItem(position);
    // A single-selection view selects the next row when its current row goes; a column does not.
    const int kept = keptSelection(selected, position);
    if (ListIndex() != kept) {
        ListIndex(kept);
    }
}

int ListBox::ListIndex() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    // -1 when nothing is selected; under single selection the first index is the only one.
    return selected.isEmpty() ? -1 : selected.first().row();
}

void ListBox::ListIndex(int position)
{
    checkSelection(position);
    setCurrentRow(position);
}

int ListBox::ListCount() const
{
    return count();
}

void ListBox::mouseReleaseEvent(QMouseEvent *event)
{
    QListWidget::mouseReleaseEvent(event);
    // The base handler runs first, so the click's selection is already made when it is read.
    if (event->button() == Qt::LeftButton) {
        tellChosen();
    }
}

void ListBox::keyPressEvent(QKeyEvent *event)
{
    QListWidget::keyPressEvent(event);
    // Only a bare Space speaks; Shift+Space and other keys go to the base handler alone.
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        tellChosen();
    }
}

void ListBox::tellChosen()
{
    // A click or Space with nothing selected says nothing.
    if (const int chosen = ListIndex(); chosen >= 0) {
        emit rowChosen(item(chosen)->text());
    }
}
