#pragma once
// An argument of the text store taken by its text form: a text as it stands, a number in its shortest
// form written with '.', a bool as "True" or "False" (the forms Format writes, so that a value reads back
// the same on every device).
#include <concepts>
#include <string>
#include <string_view>

#include "foundation/Format.h"

class TextForm {
public:
    template <class T>
        requires std::constructible_from<FormatArg, const T&>
    TextForm(const T& value) : text(FormatArg(value).ToString()) {}  // NOLINT: implicit on purpose

    operator std::string_view() const { return text; }  // NOLINT
    const std::string& str() const { return text; }

private:
    std::string text;
};
