/*
 * Turns the compiler's text for a function, taken from std::source_location, into a log tag such
 * as "[Class.Method] ". ParseFunctionName peels that text from the outside in: template bindings,
 * lambda suffix, function-pointer return type, then the parameter list; what stands before the
 * list is split into scopes and a method. FillScope sorts the scopes into namespaces and class,
 * and LogPrefix uses the source file's stem when there is no class. The helpers pass views into
 * the caller's text, which must outlive the parsing; the results are copies.
 */
#include "engine/platform/LogPrefix.h"

#include <cctype>
#include <vector>

namespace engine {
namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

bool IsIdentifierChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Index of the opening bracket that matches the closing one at `close`, or npos.
size_t MatchOpening(std::string_view text, size_t close, char open, char shut) {
    int depth = 0;
    // Walks leftwards from the closing bracket itself, which sets the depth to 1. In "f(g())" with
    // `close` at 5 the depth goes 1, 2, 1, 0 and the answer is 1.
    for (size_t i = close + 1; i-- > 0;) {
        if (text[i] == shut) {
            ++depth;
        } else if (text[i] == open && --depth == 0) {
            return i;
        }
    }
    return std::string_view::npos;
}

// g++ ends the name of a template's member with " [with T = UserData]"; the arguments are not ours to show.
std::string_view StripTemplateBindings(std::string_view text) {
    if (text.empty() || text.back() != ']') return text;
    size_t open = MatchOpening(text, text.size() - 1, '[', ']');
    // Only a bracket that opens with "[with " is cut; text that merely ends in "]" stays whole.
    if (open == std::string_view::npos || text.substr(open).rfind("[with ", 0) != 0) return text;
    return Trim(text.substr(0, open));
}

// Position of the first "::<lambda" / "<lambda" outside any parameter list, or npos.
size_t FindLambda(std::string_view text) {
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '(') ++depth;
        if (c == ')') --depth;
        // A lambda type inside a parameter list belongs to an argument, so only depth 0 counts.
        // For "C::Run()::<lambda(int)>" the answer is 8, the index of the "::" before it, which
        // leaves "C::Run()".
        if (depth == 0 && text.compare(i, 7, "<lambda") == 0) {
            return (i >= 2 && text.compare(i - 2, 2, "::") == 0) ? i - 2 : i;
        }
    }
    return std::string_view::npos;
}

// "operator" as a word at the start of the unqualified name: "Foo::operator==", "operator bool".
size_t FindOperator(std::string_view name) {
    for (size_t p = name.find("operator"); p != std::string_view::npos; p = name.find("operator", p + 1)) {
        // Both ends are tested so that names such as "my_operator" or "operatorCount" are not
        // taken for operators.
        bool startsWord = p == 0 || name[p - 1] == ' ' || name[p - 1] == ':' || name[p - 1] == '*' ||
                          name[p - 1] == '&';
        bool endsWord = p + 8 >= name.size() || !IsIdentifierChar(name[p + 8]);
        if (startsWord && endsWord) return p;
    }
    return std::string_view::npos;
}

// The qualified name at the end of `text`: "GameManager::Tpl" from "std::vector<std::pair<int, int> > GameManager::Tpl".
std::string_view TrailingQualifiedName(std::string_view text) {
    // Scanning from the right, closing brackets raise the depth and opening ones lower it, so the
    // spaces in "pair<int, int>" do not end the name; the first separator outside brackets does.
    int angle = 0;
    int paren = 0;
    for (size_t i = text.size(); i-- > 0;) {
        char c = text[i];
        if (c == '>') ++angle;
        if (c == '<') --angle;
        if (c == ')') ++paren;
        if (c == '(') --paren;
        if (angle == 0 && paren == 0 && (c == ' ' || c == '*' || c == '&')) return text.substr(i + 1);
    }
    return text;
}

std::vector<std::string_view> SplitScopes(std::string_view qualified) {
    std::vector<std::string_view> parts;
    int angle = 0;
    int paren = 0;
    size_t start = 0;
    for (size_t i = 0; i < qualified.size(); ++i) {
        char c = qualified[i];
        if (c == '<') ++angle;
        if (c == '>') --angle;
        if (c == '(') ++paren;
        if (c == ')') --paren;
        // Only a "::" outside brackets splits: "A::B<C::D>::f" gives "A", "B<C::D>" and "f".
        if (angle == 0 && paren == 0 && c == ':' && i + 1 < qualified.size() && qualified[i + 1] == ':') {
            parts.push_back(qualified.substr(start, i - start));
            start = i + 2;
            ++i;
        }
    }
    // Pushed even when empty, so the result has at least one part and a caller may use back()
    // without a check.
    parts.push_back(qualified.substr(start));
    return parts;
}

// "SingletonMono<T>" -> "SingletonMono"; "Local()" stays as the function scope it names.
std::string_view WithoutTemplateArguments(std::string_view part) {
    size_t angle = part.find('<');
    // A part that begins with "<" is kept whole, since cutting it would leave nothing.
    return angle == std::string_view::npos || angle == 0 ? part : part.substr(0, angle);
}

// Tells namespaces from classes by spelling alone: a lower-case first letter, or a bracket as in
// "{anonymous}", means a namespace. A class named in lower case would therefore be treated as one.
bool IsNamespaceLike(std::string_view part) {
    if (part.empty()) return true;
    unsigned char first = static_cast<unsigned char>(part.front());
    return std::islower(first) || part.front() == '{' || part.front() == '(';
}

// A routine's body is compiled into an actor "void C::Co_X(C::Co_X()::_ZN...Frame*)"; its own signature
// is the one named inside.
std::string CoroutineParameters(std::string_view parameters) {
    if (parameters.find(".Frame*") == std::string_view::npos) return std::string(parameters);
    // Drops the outer "(". From "(C::Co_X(int)::_Z...Frame*)" the cut at "::_Z" leaves
    // "C::Co_X(int)", whose last list "(int)" is the answer. Text that does not fit this shape is
    // returned unchanged.
    std::string_view inner = parameters.substr(1);
    size_t mangled = inner.find("::_Z");
    if (mangled == std::string_view::npos) return std::string(parameters);
    inner = inner.substr(0, mangled);
    if (inner.empty() || inner.back() != ')') return std::string(parameters);
    size_t open = MatchOpening(inner, inner.size() - 1, '(', ')');
    return open == std::string_view::npos ? std::string(parameters) : std::string(inner.substr(open));
}

void FillScope(FunctionName& result, const std::vector<std::string_view>& scopes) {
    // The last scope alone decides whether there is a class; with no scopes at all, each field
    // filled here stays empty.
    if (scopes.empty() || IsNamespaceLike(scopes.back())) {
        // A free function (possibly inside namespaces): no class to show.
        for (std::string_view part : scopes) {
            if (!result.nameSpace.empty()) result.nameSpace += "::";
            result.nameSpace += WithoutTemplateArguments(part);
        }
        result.scope = result.nameSpace;
        return;
    }
    bool leadingNamespaces = true;
    for (std::string_view part : scopes) {
        std::string_view clean = WithoutTemplateArguments(part);
        if (!result.scope.empty()) result.scope += "::";
        result.scope += clean;
        // Once a part looks like a class, no later part counts as a namespace. "engine" and
        // "Files" give the namespace "engine", the scope "engine::Files" and the class "Files".
        leadingNamespaces = leadingNamespaces && IsNamespaceLike(part);
        if (leadingNamespaces) {
            if (!result.nameSpace.empty()) result.nameSpace += "::";
            result.nameSpace += clean;
        }
    }
    result.className = std::string(WithoutTemplateArguments(scopes.back()));
}

}  // namespace

FunctionName ParseFunctionName(std::string_view functionName) {
    FunctionName result;
    std::string_view text = StripTemplateBindings(Trim(functionName));

    size_t lambda = FindLambda(text);
    bool inLambda = lambda != std::string_view::npos;
    // What remains is the enclosing function, so a message logged in a lambda carries that
    // function's name and parameters.
    if (inLambda) text = Trim(text.substr(0, lambda));

    // A function returning a function pointer: "static void (* C::GetCb())(int)"; the name is inside.
    size_t close = text.rfind(')');
    size_t open = close == std::string_view::npos ? close : MatchOpening(text, close, '(', ')');
    // In "void (* C::GetCb())(int)" the last list is "(int)" and the text before it ends in ")",
    // so the search moves inside to "* C::GetCb()", where the list found is "()". "operator()" is
    // exempt because those brackets are part of the name.
    while (open != std::string_view::npos) {
        std::string_view before = Trim(text.substr(0, open));
        if (before.empty() || before.back() != ')' || before.ends_with("operator()")) break;
        size_t innerOpen = MatchOpening(before, before.size() - 1, '(', ')');
        if (innerOpen == std::string_view::npos) break;
        text = Trim(before.substr(innerOpen + 1, before.size() - innerOpen - 2));
        close = text.rfind(')');
        open = close == std::string_view::npos ? close : MatchOpening(text, close, '(', ')');
    }

    if (open == std::string_view::npos) {
        // No parameter list: a lambda at class or namespace scope ("GameManager::<lambda()>", "<lambda()>").
        FillScope(result, text.empty() ? std::vector<std::string_view>{} : SplitScopes(TrailingQualifiedName(text)));
        result.method = inLambda ? "lambda" : std::string(text);
        result.parameters = "()";
        return result;
    }

    std::string_view namePart = Trim(text.substr(0, open));
    result.parameters = CoroutineParameters(text.substr(open, close - open + 1));

    std::vector<std::string_view> scopes;
    // Operators are handled first because their names can hold spaces, "<" or "*", as in "operator
    // bool" and "operator<", which the general split would misread.
    size_t op = FindOperator(namePart);
    if (op != std::string_view::npos) {
        result.method = std::string(Trim(namePart.substr(op)));
        std::string_view qualifier = namePart.substr(0, op);
        // A free operator has no "::" here, so what precedes it is only a return type and the
        // scopes stay empty.
        if (qualifier.size() >= 2 && qualifier.substr(qualifier.size() - 2) == "::") {
            scopes = SplitScopes(TrailingQualifiedName(qualifier.substr(0, qualifier.size() - 2)));
        }
    } else {
        scopes = SplitScopes(TrailingQualifiedName(namePart));
        // The last part is the method, without its template arguments: "Get<int>" becomes "Get".
        // It is then removed so that FillScope sees only what encloses it.
        result.method = std::string(WithoutTemplateArguments(scopes.back()));
        scopes.pop_back();
    }
    FillScope(result, scopes);
    return result;
}

std::string_view FileStem(std::string_view path) {
    size_t slash = path.find_last_of("/\\");
    if (slash != std::string_view::npos) path.remove_prefix(slash + 1);
    // Cuts at the first dot, not the last: "ui/Menu.test.cpp" gives "Menu".
    size_t dot = path.find('.');
    return dot == std::string_view::npos ? path : path.substr(0, dot);
}

std::string LogPrefix(const std::source_location& where) {
    FunctionName name = ParseFunctionName(where.function_name());
    std::string owner = name.isMember() ? name.className : std::string(FileStem(where.file_name()));
    // Without a method the dot is left out too, giving "[owner] ".
    if (name.method.empty()) return "[" + owner + "] ";
    return "[" + owner + "." + name.method + "] ";
}

}  // namespace engine
