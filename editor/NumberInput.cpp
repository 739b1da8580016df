/*
 * Parses the box's text and either commits it to the caller's value or undoes the typing.
 */
#include "editor/NumberInput.h"

#include <string>

#include "engine/ui/InputField.h"
#include "foundation/CsvValue.h"

namespace NumberInput {

bool Take(engine::InputField* input, int& value, int minimum) {
    if (!input) return false;
    int typed = 0;
    if (CsvValue::TryParseInt(input->text(), typed) && typed >= minimum) {
        value = typed;
        return true;
    }
    // Written without notifying, so this correction does not set off the input's own change
    // handling.
    input->SetTextWithoutNotify(std::to_string(value));
    return false;
}

}  // namespace NumberInput
