#pragma once
// An input box that holds a whole number: the number typed is taken, anything else (or a number below
// `minimum`) puts the last number taken back into the box.
#include <climits>

namespace engine {
class InputField;
}

namespace NumberInput {

// True when the box's text was taken into `value`.
bool Take(engine::InputField* input, int& value, int minimum = INT_MIN);

}  // namespace NumberInput
