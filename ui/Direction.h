#pragma once
// The axis a recycling list runs along.
enum class Direction { Vertical = 0, Horizontal = 1 };
