#pragma once
// The log prefix "[Class.Method] " that begins every log line, taken from the compiler's name of the
// function that writes the line (std::source_location), so no caller ever types its own name.
//
//   void GameManager::LevelSet(int)                        -> "[GameManager.LevelSet] "
//   static T* SingletonMono<T>::Instance() [with T = X]    -> "[SingletonMono.Instance] "
//   GameManager::Reset()::<lambda()>                       -> "[GameManager.Reset] "  (the enclosing method)
//   a routine body (g++ names the coroutine's frame)       -> "[GameManager.Co_Start] "
//   void engine::Log::Info(std::string_view)               -> "[Log.Info] "
//   a free function Helper() in CSVReader.cpp              -> "[CSVReader.Helper] "  (file stem for the class)
//
// Namespaces are told from classes by their spelling: the house writes namespaces in lower case
// (engine, std) and types in PascalCase, and g++ spells an anonymous namespace "{anonymous}".
#include <source_location>
#include <string>
#include <string_view>

namespace engine {

struct FunctionName {
    std::string nameSpace;   // "engine" or "" (namespaces before the class, joined by "::")
    std::string className;   // "Log"; empty for a free function
    std::string scope;       // the class with its namespaces and outer classes: "engine::Log"
    std::string method;      // "Info", "GameManager" (constructor), "operator==", "lambda" (lambda outside a function)
    std::string parameters;  // "(std::string_view)" as the compiler wrote them; "()" for a routine's body
    bool isMember() const { return !className.empty(); }
};

// Splits a g++ function name (std::source_location::function_name()) into its parts.
FunctionName ParseFunctionName(std::string_view functionName);

// "Helper" from "/work/main/foundation/Helper.cpp".
std::string_view FileStem(std::string_view path);

// "[Class.Method] "; for a free function "[FileStem.Function] ".
std::string LogPrefix(const std::source_location& where = std::source_location::current());

}  // namespace engine
