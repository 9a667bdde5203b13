// SPDX-FileCopyrightText: 2026 The acronym authors
// SPDX-License-Identifier: MIT

#pragma once

#include "row_pictures.h"

#include <QIcon>
#include <cstddef>
#include <memory>

/// Row `row`'s picture as an icon of rowPictureSize, the picture in its middle, so that every
/// text beside one starts where the others do. It is decoded when the row is first drawn: a row
/// out of sight costs nothing until it is scrolled to.
QIcon RowPictureIcon(std::shared_ptr<puzzle::RowPictures> pictures, std::size_t row);
