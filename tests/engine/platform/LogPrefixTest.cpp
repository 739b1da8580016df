/*
 * Checks how a function's printed name is split into namespace, class, method and parameters, and
 * how a log line's prefix names its caller. The first tests feed fixed texts from a table to
 * ParseFunctionName, so they give the same result under any compiler. The later ones call
 * LogPrefix from inside real members, a lambda, a coroutine, an operator, a template and a free
 * function, so they depend on the names the compiler really produces. A function without a class
 * is labelled with the stem of its source file instead.
 */
#include "engine/platform/LogPrefix.h"

#include <gtest/gtest.h>

#include <coroutine>
#include <functional>
#include <string>

namespace {

// className is the innermost class without template arguments, and empty for a free function.
// parameters keeps its parentheses but not a const or & after them.
struct NameCase {
    const char* functionName;
    const char* className;
    const char* method;
    const char* parameters;
};

// The names g++ gives std::source_location::function_name() for the kinds of function the game has.
const NameCase kNames[] = {
    {"void GameManager::LevelSet(int)", "GameManager", "LevelSet", "(int)"},
    {"static T* SingletonMono<T>::Instance() [with T = UserData]", "SingletonMono", "Instance", "()"},
    {"SingletonMono<UserData>::Instance()::<lambda()>", "SingletonMono", "Instance", "()"},
    {"engine::Routine GameManager::Co_Start()", "GameManager", "Co_Start", "()"},
    {"void GameManager::Co_Start(GameManager::Co_Start()::_ZN11GameManager8Co_StartEv.Frame*)", "GameManager",
     "Co_Start", "()"},
    {"GameManager::Reset()::<lambda()>", "GameManager", "Reset", "()"},
    {"GameManager::Co_Start()::<lambda(int)>::<lambda()>", "GameManager", "Co_Start", "()"},
    {"GameManager::Reset() const &::<lambda(auto:11)> [with auto:11 = int]", "GameManager", "Reset", "()"},
    {"GameManager::GameManager()", "GameManager", "GameManager", "()"},
    {"GameManager::~GameManager()", "GameManager", "~GameManager", "()"},
    {"virtual void GameManager::Update()", "GameManager", "Update", "()"},
    {"static void engine::Log::Info(std::string_view)", "Log", "Info", "(std::string_view)"},
    {"bool GameManager::operator==(const GameManager&) const", "GameManager", "operator==", "(const GameManager&)"},
    {"bool GameManager::operator<(const GameManager&) const", "GameManager", "operator<", "(const GameManager&)"},
    {"GameManager& GameManager::operator<<(int)", "GameManager", "operator<<", "(int)"},
    {"void GameManager::operator()()", "GameManager", "operator()", "()"},
    {"GameManager::operator bool() const", "GameManager", "operator bool", "()"},
    {"std::vector<std::pair<int, int> > GameManager::Tpl(U) [with U = double]", "GameManager", "Tpl", "(U)"},
    {"engine::Routine Foo<std::pair<int, int> >::Co_X(int)", "Foo", "Co_X", "(int)"},
    {"static void (* GameManager::GetCallback())(int)", "GameManager", "GetCallback", "()"},
    {"void GameManager::Inner::Method()", "Inner", "Method", "()"},
    {"GameManager::<lambda()>", "GameManager", "lambda", "()"},
    {"void GameManager::Local()::Helper::Method()", "Helper", "Method", "()"},
    // Free functions: no class (the prefix then takes the file's name).
    {"void FreeFunction()", "", "FreeFunction", "()"},
    {"void engine::Free(int)", "", "Free", "(int)"},
    {"void {anonymous}::Helper()", "", "Helper", "()"},
    {"{anonymous}::Helper()::<lambda()>", "", "Helper", "()"},
    {"bool operator==(const A&, const A&)", "", "operator==", "(const A&, const A&)"},
    {"<lambda()>", "", "lambda", "()"},
};

// A lambda counts as the function around it, however deeply nested:
// "GameManager::Co_Start()::<lambda(int)>::<lambda()>" gives Co_Start with "()". Only a lambda
// with no function around it gets the method name "lambda".
TEST(ParseFunctionName, NamesTheClassAndMethodOfEveryKindOfFunction) {
    for (const NameCase& c : kNames) {
        engine::FunctionName name = engine::ParseFunctionName(c.functionName);
        EXPECT_EQ(name.className, c.className) << c.functionName;
        EXPECT_EQ(name.method, c.method) << c.functionName;
        EXPECT_EQ(name.parameters, c.parameters) << c.functionName;
    }
}

// The scope is the whole path before the method, namespace and outer classes included, while
// className holds just its last class. So Inner has the scope "GameManager::Inner" and no
// namespace.
TEST(ParseFunctionName, KeepsNamespacesApartFromTheClass) {
    engine::FunctionName name = engine::ParseFunctionName("static void engine::Log::Info(std::string_view)");
    EXPECT_EQ(name.nameSpace, "engine");
    EXPECT_EQ(name.scope, "engine::Log");
    engine::FunctionName nested = engine::ParseFunctionName("void GameManager::Inner::Method()");
    EXPECT_EQ(nested.nameSpace, "");
    EXPECT_EQ(nested.scope, "GameManager::Inner");
}

TEST(ParseFunctionName, SurvivesAnEmptyName) {
    engine::FunctionName name = engine::ParseFunctionName("");
    EXPECT_FALSE(name.isMember());
    EXPECT_EQ(name.method, "");
}

// The real compiler's names, taken where the line is written.
struct Task {
    // The smallest promise a coroutine needs. Neither end suspends, so the body runs to its end
    // inside the call and the frame then frees itself, which is why Task holds no handle.
    struct promise_type {
        Task get_return_object() { return {}; }
        std::suspend_never initial_suspend() { return {}; }
        // The language requires that final_suspend cannot throw, hence the noexcept.
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {}
    };
};

template <class T>
struct Holder {
    // The compiler's name for this function mentions the template argument, but the expected
    // prefix is plain "Holder.Instance".
    static std::string Instance() { return engine::LogPrefix(); }
};

// The call to LogPrefix has to stand in the body of the function to be named. Moved into a shared
// helper, it would report the helper.
class PrefixProbe {
public:
    std::string LevelSet(int) { return engine::LogPrefix(); }
    std::string InLambda() {
        // The call is made in the lambda's own body, yet the prefix should name InLambda, the
        // method a reader of the log would look for.
        auto inner = [] { return engine::LogPrefix(); };
        return inner();
    }
    // A coroutine returns its Task, so the prefix leaves through a reference. The caller's string
    // outlives the body, because the body finishes before the call returns.
    Task Co_Start(std::string& out) {
        out = engine::LogPrefix();
        co_return;
    }
    bool operator==(const PrefixProbe&) const {
        seen = engine::LogPrefix();
        return true;
    }
    // The operator is const and must return bool, so its prefix is left here, and the field has to
    // be mutable.
    mutable std::string seen;
};

std::string FreeHelper() { return engine::LogPrefix(); }

TEST(LogPrefix, IsClassDotMethodOfTheCaller) {
    PrefixProbe probe;
    EXPECT_EQ(probe.LevelSet(1), "[PrefixProbe.LevelSet] ");
    EXPECT_EQ(probe.InLambda(), "[PrefixProbe.InLambda] ");
    std::string inRoutine;
    probe.Co_Start(inRoutine);
    EXPECT_EQ(inRoutine, "[PrefixProbe.Co_Start] ");
    // The comparison is made for its side effect of filling seen, which the next line reads.
    EXPECT_TRUE(probe == probe);
    EXPECT_EQ(probe.seen, "[PrefixProbe.operator==] ");
    EXPECT_EQ(Holder<PrefixProbe>::Instance(), "[Holder.Instance] ");
}

TEST(LogPrefix, NamesAFreeFunctionAfterItsFile) {
    // The class part is this file's own name, so renaming the file means changing this text too.
    EXPECT_EQ(FreeHelper(), "[LogPrefixTest.FreeHelper] ");
    // Folders and extension are both cut off. A name with neither comes back unchanged.
    EXPECT_EQ(engine::FileStem("/work/main/foundation/CSVReader.cpp"), "CSVReader");
    EXPECT_EQ(engine::FileStem("Plain"), "Plain");
}

}  // namespace
