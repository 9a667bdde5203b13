// SPDX-FileCopyrightText: 2026 The acronym authors
// SPDX-License-Identifier: MIT

#pragma once

#include "content.h"

#include <QByteArray>
#include <QImage>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace puzzle {

/// The pictures of an exercise's rows, decoded as their rows show them, within rowPictureSize.
/// Decoding starts as it is made, in the rows' order, on every core of the machine but one, which
/// is left to the window: the rows at the top are ready first, and the rest come while the window
/// shows. A puzzle with nine photos opens about as soon as one without.
class RowPictures
{
public:
    explicit RowPictures(const std::vector<board::Picture> &pictures);
    /// Takes no further row, and waits for the rows being decoded.
    ~RowPictures();
    RowPictures(const RowPictures &) = delete;
    RowPictures &operator=(const RowPictures &) = delete;

    /// Row `row`'s picture: at once when it is decoded, decoded by the caller when no thread has
    /// taken it yet, or as soon as the thread that has it is done. A null image for a row without
    /// a picture, or one that does not decode.
    QImage picture(std::size_t row);

private:
    enum class State
    {
        Waiting,
        Decoding,
        Done
    };

    // The next row that waits, now taken by the caller; none when no row waits or it stops.
    std::optional<std::size_t> take();
    void decode(std::size_t row, std::unique_lock<std::mutex> &lock);

    std::vector<QByteArray> m_bytes;
    std::vector<QImage> m_decoded;
    std::vector<State> m_states;
    bool m_stopping = false;
    std::mutex m_mutex;
    std::condition_variable m_decodedOne;
    std::vector<std::jthread> m_threads; // last, so that they start once the rest exists
};

} // namespace puzzle
