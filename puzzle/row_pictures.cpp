// SPDX-FileCopyrightText: 2026 The acronym authors
// SPDX-License-Identifier: MIT

#include "row_pictures.h"

#include "pictures.h"

#include <algorithm>

namespace puzzle {

// Rows without bytes start Done, so picture() answers them at once with a null image.
RowPictures::RowPictures(const std::vector<board::Picture> &pictures)
    : m_decoded(pictures.size()), m_states(pictures.size(), State::Done)
{
    m_bytes.reserve(pictures.size());
    for (std::size_t row = 0; row < pictures.size(); ++row) {
        m_bytes.push_back(QByteArray::fromStdString(pictures[row].bytes));
        if (!pictures[row].bytes.empty()) {
            m_states[row] = State::Waiting;
        }
    }
    const unsigned cores = std::thread::hardware_concurrency();
    const std::size_t waiting =
        static_cast<std::size_t>(std::count(m_states.begin(), m_states.end(), State::Waiting));
    // One core is left free when there are more than two; otherwise one thread. For example, 8
    // cores and 3 pictures give 3 threads, 2 cores give 1, and hardware_concurrency() returning 0
    // also gives 1.
    const std::size_t threads = std::min<std::size_t>(cores > 2 ? cores - 1 : 1, waiting);
    for (std::size_t thread = 0; thread < threads; ++thread) {
        m_threads.emplace_back([this] {
            std::unique_lock lock(m_mutex);
            // The lock is held while taking a row; decode() releases it during the slow work.
            while (const std::optional<std::size_t> row = take()) {
                decode(*row, lock);
            }
        });
    }
}

RowPictures::~RowPictures()
{
    {
        const std::lock_guard lock(m_mutex);
        // Setting the flag under the lock makes every later take() return none, so each worker
        // ends after its current row.
        m_stopping = true;
    }
    m_threads.clear(); // waits for each
}

QImage RowPictures::picture(std::size_t row)
{
    if (row >= m_states.size()) {
        return {};
    }
    std::unique_lock lock(m_mutex);
    // A row no worker has taken yet is decoded on the calling thread rather than waited for.
    if (m_states[row] == State::Waiting) {
        m_states[row] = State::Decoding;
        decode(row, lock);
    }
    // This also waits out a row that a worker is decoding right now.
    m_decodedOne.wait(lock, [this, row] { return m_states[row] == State::Done; });
    return m_decoded[row];
}

std::optional<std::size_t> RowPictures::take()
{
    // Searching from the start hands out rows in order, top rows first.
    const auto waiting = std::find(m_states.begin(), m_states.end(), State::Waiting);
    if (m_stopping || waiting == m_states.end()) {
        return std::nullopt;
    }
    *waiting = State::Decoding;
    return static_cast<std::size_t>(waiting - m_states.begin());
}

// Decodes a row taken by this thread, without the lock, which it holds before and after.
void RowPictures::decode(std::size_t row, std::unique_lock<std::mutex> &lock)
{
    lock.unlock();
    // m_bytes is only written in the constructor, so it is read here without the lock.
    QImage decoded = DecodedPicture(m_bytes[row], rowPictureSize);
    lock.lock();
    m_decoded[row] = std::move(decoded);
    m_states[row] = State::Done;
    // All waiters are woken, since callers may be waiting on different rows.
    m_decodedOne.notify_all();
}

} // namespace puzzle
