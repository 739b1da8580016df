#pragma once
// The plain name of a type as the game shows it in logs and object names: "UserData", not
// "foundation::UserData" or a mangled name. Taken from the compiler's own spelling of a function
// specialised on the type.
#include <source_location>
#include <string>
#include <string_view>

namespace type_name_detail {

// The "T = ..." part of g++'s "std::string_view Spelling() [with T = X; ...]".
template <class T>
constexpr std::string_view Spelling() {
    std::string_view f = std::source_location::current().function_name();
    const auto start = f.find("T = ");
    if (start == std::string_view::npos) return f;
    f.remove_prefix(start + 4);
    return f.substr(0, f.find_first_of(";]"));
}

// Drops the namespaces and enclosing classes in front of the outermost name ("a::b::C<d::E>" -> "C<d::E>").
constexpr std::string_view WithoutScope(std::string_view name) {
    int depth = 0;
    size_t cut = 0;
    for (size_t i = 0; i + 1 < name.size(); ++i) {
        const char c = name[i];
        if (c == '<' || c == '(') ++depth;
        else if (c == '>' || c == ')') --depth;
        else if (depth == 0 && c == ':' && name[i + 1] == ':') cut = i + 2;
    }
    return name.substr(cut);
}

}  // namespace type_name_detail

template <class T>
std::string TypeName() {
    return std::string(type_name_detail::WithoutScope(type_name_detail::Spelling<T>()));
}
