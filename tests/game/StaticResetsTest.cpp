// Every mutable static of the game is put back between tests: a class that declares one (or a
// source file with a static of its own) registers its reset beside it with
// TWOFOLD_REGISTER_RESET. The sources under game/ are read and every static without one fails
// the test with its file and name, so a new static is never carried silently from one test into
// the next. Not counted: constants, references (other names of a static registered where it is
// declared) and weak handles to scene objects (they test false once their object is gone).

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ProcessReset.h"

namespace {

namespace fs = std::filesystem;

// Statics that are not put back by a registered reset, and why.
struct Kept {
    const char* file;
    const char* name;
    const char* why;
};
const Kept KEPT[] = {
    // The process reset empties the hub itself, after every registered reset, and wires the
    // game's handlers again, which must come after every other reset.
    {"game/content/EventHub.h", "handlers", "emptied and wired again last by the process reset"},
    {"game/content/EventHub.h", "nextId", "set back with the handlers"},
    {"game/core/AbilityFactory.cpp", "table",
     "filled once at start-up by every folder's rows, the same in every test; a row is never "
     "taken back"},
    {"game/level_ui/LevelSnapshots.cpp", "snapshots",
     "stateless: the records it works on are the progress controller's"},
    {"game/core/StateMachine.h", "instance",
     "the one shared object of each state kind; states carry nothing read between entries"},
};

const char* const REGISTER = "TWOFOLD_REGISTER_RESET";

struct Found {
    std::string owner;  // the class, or "" for the file's own statics
    std::string name;
    int line;
};

struct ScanResult {
    std::vector<Found> statics;
    std::set<std::string> registered;  // owners with a registration ("" for the file's own)
    std::vector<std::string> names;    // the names registered, as written
};

// Comments, texts and characters blanked; line breaks kept.
std::string Blank(const std::string& text) {
    std::string out = text;
    auto blank = [&](size_t from, size_t to) {
        for (size_t k = from; k < to && k < out.size(); ++k)
            if (out[k] != '\n') out[k] = ' ';
    };
    size_t i = 0;
    while (i < out.size()) {
        const char c = out[i];
        const char next = i + 1 < out.size() ? out[i + 1] : '\0';
        if (c == '/' && next == '/') {
            const size_t end = out.find('\n', i);
            blank(i, end);
            i = end == std::string::npos ? out.size() : end;
        } else if (c == '/' && next == '*') {
            const size_t end = out.find("*/", i + 2);
            const size_t stop = end == std::string::npos ? out.size() : end + 2;
            blank(i, stop);
            i = stop;
        } else if (c == '"' && i > 0 && out[i - 1] == 'R') {  // R"d( ... )d"
            const size_t open = out.find('(', i);
            if (open == std::string::npos) break;
            const std::string close = ")" + out.substr(i + 1, open - i - 1) + "\"";
            const size_t end = out.find(close, open);
            const size_t stop = end == std::string::npos ? out.size() : end + close.size();
            blank(i + 1, stop - 1);
            i = stop;
        } else if (c == '"' || (c == '\'' && !(i > 0 && std::isdigit(out[i - 1])))) {
            size_t k = i + 1;
            while (k < out.size() && out[k] != c && out[k] != '\n')
                k += out[k] == '\\' ? 2 : 1;
            blank(i + 1, k);
            i = k + 1;
        } else {
            ++i;
        }
    }
    return out;
}

std::string Trim(const std::string& s) {
    const size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

// Takes a leading `word` and the blanks after it off `s`; false when `s` does not start so.
bool TakeWord(std::string& s, std::string_view word) {
    if (!s.starts_with(word) || s.size() == word.size()) return false;
    const char after = s[word.size()];
    if (std::isalnum(static_cast<unsigned char>(after)) || after == '_') return false;
    s = Trim(s.substr(word.size()));
    return true;
}

// The text before a declaration without access labels and template parameters.
std::string Stripped(std::string s) {
    s = Trim(s);
    for (bool again = true; again;) {
        again = false;
        for (const char* label : {"public", "private", "protected"}) {
            std::string rest = s;
            if (TakeWord(rest, label) && rest.starts_with(':') && !rest.starts_with("::")) {
                s = Trim(rest.substr(1));
                again = true;
            }
        }
    }
    std::string rest = s;
    if (TakeWord(rest, "template") || rest == "template" || s.starts_with("template<")) {
        int angle = 0;
        size_t i = s.find('<');
        for (; i < s.size(); ++i) {
            if (s[i] == '<') ++angle;
            if (s[i] == '>' && --angle == 0) break;
        }
        s = i < s.size() ? Trim(s.substr(i + 1)) : "";
    }
    return s;
}

// Whether the statement begins with `static` (after an `inline`).
bool IsStatic(std::string s) {
    TakeWord(s, "inline");
    return TakeWord(s, "static");
}

// Where a declaration's own part ends: the first '=', '{' or ';' outside <>.
// `function` is set when a '(' comes first.
size_t DeclaratorEnd(const std::string& s, bool* function) {
    int angle = 0;
    *function = false;
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '<') ++angle;
        if (c == '>' && angle > 0) --angle;
        if (angle > 0) continue;
        if (c == '(') {
            *function = true;
            return i;
        }
        if (c == '=' || c == '{' || c == ';') return i;
    }
    return s.size();
}

// The variable a declaration (ending with its '{' or ';') makes, or "" when it makes none that
// can change.
std::string MutableVariable(std::string decl) {
    for (bool again = true; again;) {
        again = false;
        for (const char* word : {"static", "inline", "thread_local", "extern", "mutable"})
            again = TakeWord(decl, word) || again;
    }
    for (const char* word :
         {"const", "constexpr", "constinit", "using", "typedef", "friend", "class", "struct",
          "union", "enum", "namespace", "return", "static_assert", "operator"}) {
        std::string rest = decl;
        if (TakeWord(rest, word)) return "";
    }
    bool function = false;
    const std::string head = Trim(decl.substr(0, DeclaratorEnd(decl, &function)));
    if (function) return "";
    std::string rest = head;
    if (rest.ends_with(']')) rest = Trim(rest.substr(0, rest.rfind('[')));  // an array
    size_t start = rest.size();
    while (start > 0 &&
           (std::isalnum(static_cast<unsigned char>(rest[start - 1])) || rest[start - 1] == '_'))
        --start;
    const std::string name = rest.substr(start);
    const std::string type = Trim(rest.substr(0, start));
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0])) || type.empty())
        return "";
    if (type.back() == '&') return "";    // another name of a static
    if (type.ends_with("::")) return "";  // a class's static, declared in its class
    if (type.starts_with("Ref<") || type.starts_with("engine::Ref<")) return "";
    if (!std::strchr(" \t\n*>", rest[start - 1])) return "";  // not a declaration
    // The words of the type outside template arguments: `const X* p` and `X* const p` are
    // both constants.
    int angle = 0;
    std::string word;
    std::vector<std::string> words;
    for (const char c : type + " ") {
        if (c == '<') ++angle;
        if (c == '>' && angle > 0) --angle;
        if (angle == 0 && (std::isalnum(static_cast<unsigned char>(c)) || c == '_')) {
            word += c;
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    for (const char* notMutable :
         {"const", "constexpr", "return", "delete", "new", "goto", "case", "throw"})
        if (std::find(words.begin(), words.end(), notMutable) != words.end()) return "";
    return name;
}

// The statics of one source file and the registrations beside them. Brace scopes are told
// apart by the text before their '{': a namespace, a class (by name), or anything else
// (function bodies, initialisers, lambdas), which keeps the class it sits in.
ScanResult Scan(const std::string& source, bool isHeader) {
    enum class Kind { Namespace, Class, Other };
    struct Scope {
        Kind kind;
        std::string owner;  // the enclosing class ("" outside any)
    };
    const std::string text = Blank(source);
    std::vector<Scope> scopes{{Kind::Namespace, ""}};
    ScanResult result;
    std::string statement;
    int line = 1;
    int statementLine = 1;
    bool directive = false;

    static const std::regex registeredName(R"(^\s*\(\s*(\w+))");
    auto look = [&](const std::string& raw, bool opensScope) {
        const Scope& here = scopes.back();
        if (here.kind != Kind::Namespace && raw.find("static") == std::string::npos &&
            raw.find(REGISTER) == std::string::npos && raw.find("Registrar") == std::string::npos)
            return;  // most statements of a body: nothing to look at
        const std::string s = Stripped(raw);
        const bool registers = s.starts_with(REGISTER);
        if (registers || s.find("ProcessReset::Registrar ") != std::string::npos) {
            std::smatch m;
            const std::string after = s.substr(registers ? std::string(REGISTER).size() : 0);
            if (registers && std::regex_search(after, m, registeredName))
                result.names.push_back(m[1].str());
            result.registered.insert(here.kind == Kind::Class && isHeader ? here.owner : "");
            return;
        }
        if (here.kind != Kind::Namespace && !IsStatic(s)) return;
        const std::string name = MutableVariable(s + (opensScope ? "{" : ";"));
        if (!name.empty())
            result.statics.push_back({isHeader ? here.owner : "", name, statementLine});
    };

    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') ++line;
        if (directive) {  // a preprocessor line, continued by a backslash
            if (c == '\n' && (i == 0 || text[i - 1] != '\\')) directive = false;
            continue;
        }
        const bool blank = statement.find_first_not_of(" \t\r\n") == std::string::npos;
        if (c == '#' && blank) {
            directive = true;
        } else if (c == '{') {
            look(statement, true);
            const bool named = statement.find("namespace") != std::string::npos ||
                               statement.find("class") != std::string::npos ||
                               statement.find("struct") != std::string::npos ||
                               statement.find("union") != std::string::npos ||
                               statement.find("extern") != std::string::npos;
            const std::string s = named ? Stripped(statement) : "";
            Scope scope{Kind::Other, scopes.back().owner};
            std::string rest = s;
            TakeWord(rest, "inline");
            if (TakeWord(rest, "namespace") || rest == "namespace" || s.starts_with("extern \"")) {
                scope.kind = Kind::Namespace;
            } else if ((TakeWord(rest, "class") || TakeWord(rest, "struct") ||
                        TakeWord(rest, "union")) &&
                       s.find('(') == std::string::npos) {
                size_t end = 0;
                while (end < rest.size() &&
                       (std::isalnum(static_cast<unsigned char>(rest[end])) || rest[end] == '_'))
                    ++end;
                scope = {Kind::Class, rest.substr(0, end)};
            }
            scopes.push_back(scope);
            statement.clear();
        } else if (c == '}') {
            if (scopes.size() > 1) scopes.pop_back();
            statement.clear();
        } else if (c == ';') {
            look(statement, false);
            statement.clear();
        } else {
            if (blank) statementLine = line;
            statement += c;
        }
    }
    return result;
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The sources of the game and the engine, read once for the whole run.
struct SourceFile {
    std::string path;  // from the checkout's root
    bool isHeader;
    ScanResult scan;
};
struct Sources {
    std::vector<SourceFile> files;
    std::set<std::string> included;  // every header some source includes
};

const Sources& ReadSources() {
    static const Sources sources = [] {
        const fs::path root(TWOFOLD_SOURCE_DIR);
        Sources read;
        std::vector<fs::path> paths;
        for (const char* folder : {"game", "engine", "app", "tests"})
            for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
                const std::string ext = entry.path().extension().string();
                if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp"))
                    paths.push_back(entry.path());
            }
        std::sort(paths.begin(), paths.end());
        for (const fs::path& path : paths) {
            const std::string text = ReadAll(path);
            for (size_t at = text.find("#include \""); at != std::string::npos;
                 at = text.find("#include \"", at + 1)) {
                const size_t open = at + std::string("#include \"").size();
                read.included.insert(text.substr(open, text.find('"', open) - open));
            }
            const std::string rel = fs::relative(path, root).generic_string();
            if (rel.starts_with("game/") || rel.starts_with("engine/")) {
                const bool header = path.extension() == ".h";
                read.files.push_back({rel, header, Scan(text, header)});
            }
        }
        return read;
    }();
    return sources;
}

TEST(StaticResets, EveryMutableStaticOfTheGameHasARegisteredReset) {
    std::string offenders;
    size_t registrations = 0;
    for (const SourceFile& file : ReadSources().files) {
        if (!file.path.starts_with("game/")) continue;
        registrations += file.scan.names.size();
        for (const Found& found : file.scan.statics) {
            if (file.scan.registered.count(found.owner)) continue;
            const bool kept = std::any_of(std::begin(KEPT), std::end(KEPT), [&](const Kept& k) {
                return file.path == k.file && found.name == k.name;
            });
            if (kept) continue;
            offenders += "  " + file.path + ": " + (found.owner.empty() ? "" : found.owner + "::") +
                         found.name + " (line " + std::to_string(found.line) + ")\n";
        }
    }
    EXPECT_TRUE(offenders.empty())
        << "statics with no TWOFOLD_REGISTER_RESET beside them (or a line in KEPT saying why "
           "they must survive):\n"
        << offenders;
    EXPECT_GT(registrations, 20u) << "the scan sees the registrations";
}

// What the scan counts, on small sources: each row a source, whether it is a header, and the
// statics it must report.
TEST(StaticResets, TheScanTellsAMutableStaticFromAConstantAndSeesItsRegistration) {
    struct Case {
        const char* source;
        bool header;
        std::vector<std::string> reported;
    };
    const Case cases[] = {
        {"class A {\n static inline int n = 0;\n static bool f;\n};", true, {"A::n", "A::f"}},
        {"class A {\n static inline int n = 0;\n TWOFOLD_REGISTER_RESET(A, Statics, [] { n = 0; "
         "});\n};",
         true,
         {}},
        {"class A {\n static constexpr int N = 1;\n static const std::string s;\n static bool& "
         "alias;\n static engine::Ref<A> instance;\n static int Count();\n static "
         "std::function<void()> quit;\n};",
         true,
         {"A::quit"}},
        {"class A {\n TWOFOLD_REGISTER_RESET(A, Statics, &A::Reset);\n};\nclass B {\n static "
         "std::vector<int> list;\n};",
         true,
         {"B::list"}},
        {"template <class S, class T>\nclass A : public B<T> {\n static S* Get() {\n  static S "
         "s;\n  return &s;\n }\n};",
         true,
         {"A::s"}},
        {"namespace x {\nnamespace {\nstd::mutex lock;\nbool ready = false;\nconstexpr int N = "
         "2;\nint Twice(int v) { return 2 * v; }\nbool* const FLAGS[] = {&ready};\n}\nstd::string "
         "A::text;\nvoid A::Run() {\n static Pool pool;\n int local = 0;\n}\n}",
         false,
         {"lock", "ready", "pool"}},
        {"namespace {\nbool ready = false;\n}\nTWOFOLD_REGISTER_RESET(A, Statics, [] { ready = "
         "false; });",
         false,
         {}},
        {"// static int commented;\nconst char* t = \"static int quoted;\";\nclass A {\n public:\n "
         "static inline std::array<int, 3> counts{};\n};",
         false,
         {"counts"}},
    };
    for (const Case& c : cases) {
        const ScanResult scan = Scan(c.source, c.header);
        std::vector<std::string> reported;
        for (const Found& f : scan.statics)
            if (!scan.registered.count(c.header ? f.owner : ""))
                reported.push_back((f.owner.empty() || !c.header ? "" : f.owner + "::") + f.name);
        EXPECT_EQ(reported, c.reported) << c.source;
    }
}

// A registration that the compiler or the linker left out of a program would leave its statics
// set from one test to the next; every one written is here once. A header that no source
// includes is in no program.
TEST(StaticResets, EveryRegistrationWrittenIsRegisteredOnceInTheRunningTests) {
    const Sources& sources = ReadSources();
    std::map<std::string, int> written;
    for (const SourceFile& file : sources.files) {
        if (file.isHeader && !sources.included.count(file.path)) continue;
        for (const std::string& name : file.scan.names)
            ++written[name];
    }
    ASSERT_FALSE(written.empty());
    const std::vector<std::string> running = engine::ProcessReset::Names();
    for (const auto& [name, count] : written) {
        EXPECT_EQ(count, 1) << name << " is registered in more than one place";
        EXPECT_EQ(std::count(running.begin(), running.end(), name), 1)
            << name << ": written but not registered in this program";
    }
}

TEST(StaticResets, SavedDataGoesFirstThenTheSingletonsThenTheRunModeThenTheRest) {
    const std::vector<std::string> names = engine::ProcessReset::Names();
    auto at = [&](const std::string& part) {
        const auto it = std::find_if(names.begin(), names.end(), [&](const std::string& n) {
            return n.find(part) != std::string::npos;
        });
        EXPECT_NE(it, names.end()) << part;
        return it - names.begin();
    };
    EXPECT_LT(at("GameSetting"), at("ActorManager"));
    EXPECT_LT(at("GameData"), at("GameDataController"));
    EXPECT_LT(at("GameDataController"), at("RunMode"));
    EXPECT_LT(at("RunMode"), at("Portal"));
}

}  // namespace
