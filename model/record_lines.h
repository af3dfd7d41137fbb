// SPDX-License-Identifier: GPL-3.0-or-later
// Laying out the game record's lines: one text line per partial move or accepted double.
#pragma once

#include <cstdint>
#include <string>

#include "model/game_state.h"

namespace vemo {

// Text of a point in a record line or a move prompt: the number without a
// leading zero, "bar" for the bars (25, 26, and 0 while a human entry is
// checked), "ab" for bearing off (30).
std::string fromText(Point from);
std::string toText(Point to);

// "  6 x  3": from right-aligned in 3, " x " for a hit or " - ", to right-aligned in 2.
std::string moveRecordText(Point from, Point to, bool hit);

// The human's moves stand in the second column, behind 10 blanks.
std::string computerMoveLine(Point from, Point to, bool hit);
std::string humanMoveLine(Point from, Point to, bool hit);

// The cube text: the new value with its leading blank, right-aligned in 4.
std::string cubeText(std::int64_t value);

// The records are saved as VEMO.000 .. VEMO.999.
inline constexpr int kRecordFileNames = 1000;

// "VEMO." and the number as three digits (0..999).
std::string recordFileName(int number);

// Adds a line behind recordLineNo; past line 502 the record is full and
// the line is dropped.
void addRecordLine(GameState& g, const std::string& line);

}  // namespace vemo
