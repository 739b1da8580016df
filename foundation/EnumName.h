#pragma once
// One name of an enumeration as the text store writes it: C++ has no names of enumerators at run time,
// so a caller that stores an enumeration hands over the table of its names.
#include <optional>
#include <span>
#include <string_view>

template <class E>
struct EnumName {
    std::string_view name;
    E value;
};

// The value named exactly `name` (names are case-sensitive, as they are written).
template <class E>
std::optional<E> EnumByName(std::span<const EnumName<E>> names, std::string_view name) {
    for (const EnumName<E>& entry : names) {
        if (entry.name == name) return entry.value;
    }
    return std::nullopt;
}

// The name of `value`; empty when the table lacks it.
template <class E>
std::string_view NameOfEnum(std::span<const EnumName<E>> names, E value) {
    for (const EnumName<E>& entry : names) {
        if (entry.value == value) return entry.name;
    }
    return {};
}
