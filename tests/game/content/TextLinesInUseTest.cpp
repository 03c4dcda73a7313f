// Every language line the game's code asks for is written in English and in Chinese, and shows
// in every other language (its own line, or the English one while it is being translated).
//
// The lines are found by reading the game's sources: every GameString::GetString call, every
// function that hands one of its int parameters on to such a call (and the calls of that
// function, at any depth), with the constants resolved. A call whose line cannot be worked out
// that way is described once in INDIRECT below; a new such call fails the test with its place,
// so a line the code starts to ask for is never left unchecked, and an entry the code no longer
// needs fails too.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "game/content/GameData.h"
#include "game/content/GameString.h"
#include "game/content/ItemsData.h"
#include "game/level_ui/UIPagePauseGame.h"

namespace {

namespace fs = std::filesystem;
using twofold::GameData;
using twofold::GameString;

// How the lines of a call that names no constant are known.
enum class Kind {
    Range,      // `count` lines from constant `name` + `offset`
    CallsOf,    // the lines given to the calls of function `name` (argument `arg`, and when
                // `countArg` >= 0, that many lines from there)
    Array,      // every element of the constant int array `name` of the same file
    Pairs,      // every {first, count} pair of the table `name` of the same file
    HelpPads,   // the help pads' lines of ItemsData::HelpTipTexts
    ShownText,  // the line of a text already shown, looked up again: no line of its own
};

struct Indirect {
    const char* file;  // base name of the source file
    const char* expr;  // the argument, without spaces
    Kind kind;
    const char* name = "";
    int offset = 0;
    const char* count = "";  // a constant's name or a number
    int countValue = -1;     // used when `count` is empty
    int arg = 0;
    int countArg = -1;
};

const Indirect INDIRECT[] = {
    // the achievement toast: one name per achievement
    {"UIPageAchievement.cpp", "NAME_TEXT_FIRST+index", Kind::Range, "NAME_TEXT_FIRST", 0, "",
     GameData::ACHIEVEMENT_COUNT},
    // the run page: one loading tip per story level the progress can stand at
    {"UIPageRun.cpp", "GameString::GetLoadingTipStartIndex()+WorldLevel::GetWorldCurLevel()",
     Kind::Range, "", GameString::GetLoadingTipStartIndex(), "", GameData::MAX_CUR_LEVEL + 1},
    // the level detail's sub tags: one name per tag key
    {"UIPageUGCDetail.cpp", "TEXT_FIRST_SUB_TAG+sub", Kind::Range, "TEXT_FIRST_SUB_TAG", 0,
     "SUB_TAG_COUNT"},
    // the profile's country list: one line per country entry
    {"UIPageUGCProfile.cpp", "TEXT_FIRST_COUNTRY+*n", Kind::Range, "TEXT_FIRST_COUNTRY", 0,
     "COUNTRY_COUNT"},
    {"UIPageUGCBuilderProfile.cpp", "UIPageUGC::TEXT_FIRST_COUNTRY+n", Kind::Range,
     "TEXT_FIRST_COUNTRY", 0, "COUNTRY_COUNT"},
    // the story caption: indices 0..2
    {"UIPageSceneBoards.cpp", "LINE_CAPTION_FIRST+index", Kind::Range, "LINE_CAPTION_FIRST", 0,
     "3"},
    // the mask-text runs: the lines the runs are started with
    {"UIPageSceneBoards.cpp", "indexOfMaskText+n-1", Kind::CallsOf, "ShowMaskText", 0, "", -1, 0,
     1},
    // the lines that stay on screen
    {"UIPageSceneBoards.cpp", "line", Kind::Array, "HELD_LINES"},
    // the editor's missing-objects tip: one line per required object
    {"UIPageEditorPhonePlay.cpp", "line", Kind::Array, "MISSING_OBJECT_LINES"},
    // the text tip over the player: positions 1..TEXT_TIP_LAST_INDEX
    {"UIPageSceneTip.cpp", "TEXT_TIP_LINE_BASE+index", Kind::Range, "TEXT_TIP_LINE_BASE", 1,
     "TEXT_TIP_LAST_INDEX"},
    // a tip's reveal looks its own text up again
    {"UIPageSceneTip.cpp", "indexOfMaskText", Kind::ShownText},
    {"UIPageSceneTip.cpp", "row->textIndex[entry]", Kind::HelpPads},
    // the pause page's labels, refreshed by line number
    {"UIPagePauseGame.cpp", "lineText.line", Kind::CallsOf, "SetLineText", 0, "", -1, 1},
    // the control-mode buttons: arrows, joystick, hidden
    {"UIPagePauseGameLayout.cpp", "TEXT_CONTROL_MODE_FIRST+mode", Kind::Range,
     "TEXT_CONTROL_MODE_FIRST", 0, "3"},
    // the mechanic pages, one per DetailType, and their typewriters
    {"UIPagePauseGameLayout.cpp", "TEXT_DETAIL_FIRST+i", Kind::Range, "TEXT_DETAIL_FIRST", 0, "",
     twofold::UIPagePauseGame::DETAIL_PAGE_COUNT},
    {"TextPrinter.cpp", "index", Kind::Range, "TEXT_DETAIL_FIRST", 0, "",
     twofold::UIPagePauseGame::DETAIL_PAGE_COUNT},
    // the gift names, one per gift kind
    {"UIPageSendGiftAndShopGift.cpp", "TEXT_GIFT_NAME+g", Kind::Range, "TEXT_GIFT_NAME", 0,
     "GiftCount"},
    // skin names 1..SKIN_COUNT
    {"SkinCatalogue.cpp", "TEXT_SKIN_1+skinId-1", Kind::Range, "TEXT_SKIN_1", 0, "SKIN_COUNT"},
    // the lines after each chapter video
    {"VideoController.cpp", "lines.start", Kind::Pairs, "LINES_AFTER"},
    // what the level flow's states ask the level page to show: the chapter board's mask text,
    // its touch-to-continue dialog, a refused map's reason (not in the build, unreadable)
    {"GameWiringLevel.cpp", "mask.indexofStart", Kind::Range, "MASK_TEXT_START", 0,
     "MASK_TEXT_LENGTH"},
    {"GameWiringLevel.cpp", "offer.textLine", Kind::Range, "TEXT_TOUCH_CONTINUE", 0, "1"},
    {"GameWiringLevel.cpp", "tip.textLine", Kind::Range, "TEXT_MAP_NOT_IN_BUILD", 0, "2"},
    // the phone editor: its name-help labels and its menu rows
    {"UIPageEditorPhoneLayout.cpp", "UIPageEditorPhone::TEXT_NAME_HELP_FIRST+index", Kind::Range,
     "TEXT_NAME_HELP_FIRST", 0, "NAME_HELP_COUNT"},
    {"UIPageEditorPhoneLayout.cpp", "UIPageEditorPhone::TEXT_MENU_FIRST+i", Kind::Range,
     "TEXT_MENU_FIRST", 0, "MENU_ROW_COUNT"},
};

// Functions whose overloads take a text where others take a line number: a call of theirs
// counts only when it names a line.
const std::set<std::string> LENIENT = {"SetText"};

struct Source {
    std::string path;  // relative to the source tree
    std::string base;  // file name
    std::string code;  // comments and the insides of literals blanked, offsets kept
    bool isHeader = false;
};

// Blanks comments and the contents of string and character literals, keeping line breaks.
std::string Blank(const std::string& text) {
    std::string out = text;
    enum { Code, LineComment, BlockComment, String, Character } state = Code;
    const auto blank = [&out](size_t i) {
        if (i < out.size() && out[i] != '\n') out[i] = ' ';
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (state == Code) {
            const bool isDigitSeparator =
                i > 0 && std::isxdigit(static_cast<unsigned char>(text[i - 1]));
            if (c == '/' && next == '/') {
                state = LineComment;
                blank(i);
            } else if (c == '/' && next == '*') {
                state = BlockComment;
                blank(i);
            } else if (c == '"') {
                state = String;
            } else if (c == '\'' && !isDigitSeparator) {
                state = Character;
            }
        } else if (state == LineComment) {
            if (c == '\n') state = Code;
            blank(i);
        } else if (state == BlockComment) {
            blank(i);
            if (c == '*' && next == '/') {
                blank(++i);
                state = Code;
            }
        } else if (c == '\\') {
            blank(i);
            blank(++i);
        } else if (c == (state == String ? '"' : '\'')) {
            state = Code;
        } else {
            blank(i);
        }
    }
    return out;
}

std::string NoSpaces(const std::string& text) {
    std::string out;
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c))) out += c;
    return out;
}

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

bool IsOpen(char c) {
    return c == '(' || c == '[' || c == '{';
}
bool IsClose(char c) {
    return c == ')' || c == ']' || c == '}';
}

// The arguments of the call whose '(' is at `open`, split at top-level commas.
std::vector<std::string> Arguments(const std::string& code, size_t open) {
    std::vector<std::string> args;
    std::string current;
    int depth = 0;
    for (size_t i = open; i < code.size(); ++i) {
        const char c = code[i];
        if (IsOpen(c) && depth++ == 0) continue;
        if (IsClose(c) && --depth == 0) {
            if (!Trim(current).empty() || !args.empty()) args.push_back(Trim(current));
            return args;
        }
        if (c == ',' && depth == 1) {
            args.push_back(Trim(current));
            current.clear();
        } else {
            current += c;
        }
    }
    return args;
}

// A parameter declaration ("int line", "const std::string& text = x") rather than a value.
bool IsDeclaration(const std::string& arg) {
    static const std::regex declaration(
        R"(^(const\s+)?[A-Za-z_][\w:<>]*[\s&*]+[A-Za-z_]\w*(\s*=.*)?$)");
    return std::regex_match(arg, declaration);
}

// The position of the int parameter `name` in a parameter list, or -1.
int IntParameter(const std::string& params, const std::string& name) {
    static const std::regex intParam(R"(^(const\s+)?(std::)?(int|int32_t)\s+(\w+)(\s*=.*)?$)");
    const std::vector<std::string> list = Arguments("(" + params + ")", 0);
    for (size_t i = 0; i < list.size(); ++i) {
        std::smatch m;
        if (std::regex_match(list[i], m, intParam) && m[4] == name) return static_cast<int>(i);
    }
    return -1;
}

struct Function {
    std::string name;
    std::string params;
    bool isMember = false;  // defined as Class::name
};

// The named function whose body holds `pos`; none inside a lambda.
std::optional<Function> EnclosingFunction(const std::string& code, size_t pos) {
    static const std::set<std::string> control = {"if", "for", "while", "switch", "catch"};
    int depth = 0;
    for (size_t i = pos; i-- > 0;) {
        const char c = code[i];
        if (c == '}') ++depth;
        if (c != '{') continue;
        if (depth > 0) {
            --depth;
            continue;
        }
        size_t j = i;
        for (;;) {  // skip qualifiers between ')' and '{'
            while (j > 0 && std::isspace(static_cast<unsigned char>(code[j - 1])))
                --j;
            bool skipped = false;
            for (const std::string word : {"const", "override", "noexcept", "mutable"}) {
                if (j >= word.size() && code.compare(j - word.size(), word.size(), word) == 0) {
                    j -= word.size();
                    skipped = true;
                }
            }
            if (!skipped) break;
        }
        if (j == 0 || code[j - 1] != ')') continue;  // namespace, class, initializer, else
        int parens = 0;
        size_t open = j - 1;
        for (size_t k = j; k-- > 0;) {
            if (code[k] == ')') ++parens;
            if (code[k] == '(' && --parens == 0) {
                open = k;
                break;
            }
        }
        size_t end = open;
        while (end > 0 && std::isspace(static_cast<unsigned char>(code[end - 1])))
            --end;
        if (end > 0 && code[end - 1] == ']') return std::nullopt;  // a lambda
        size_t start = end;
        while (start > 0 && (std::isalnum(static_cast<unsigned char>(code[start - 1])) ||
                             code[start - 1] == '_'))
            --start;
        const std::string name = code.substr(start, end - start);
        if (control.count(name)) continue;
        Function f;
        f.name = name;
        f.params = code.substr(open + 1, j - 1 - open - 1);
        f.isMember = start >= 2 && code.compare(start - 2, 2, "::") == 0;
        return f;
    }
    return std::nullopt;
}

struct Place {
    const Source* source;
    size_t pos;
    std::string Where() const {
        return source->path + ":" +
               std::to_string(1 + std::count(source->code.begin(),
                                             source->code.begin() + static_cast<long>(pos), '\n'));
    }
};

class TextLineScan {
  public:
    explicit TextLineScan(const fs::path& root) {
        for (const char* folder : {"game", "app"}) {
            for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
                const std::string ext = entry.path().extension().string();
                if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
                std::ifstream in(entry.path(), std::ios::binary);
                std::stringstream text;
                text << in.rdbuf();
                Source s;
                s.path = fs::relative(entry.path(), root).generic_string();
                s.base = entry.path().filename().string();
                s.code = Blank(text.str());
                s.isHeader = ext == ".h";
                sources_.push_back(std::move(s));
            }
        }
        ReadConstants();
    }

    size_t SourceCount() const { return sources_.size(); }
    const std::map<int, std::string>& Lines() const { return lines_; }
    const std::vector<std::string>& Problems() const { return problems_; }

    void Run() {
        for (const Source& s : sources_) {
            if (s.base == "GameString.cpp" || s.base == "GameString.h") continue;
            ForEachCall(s, "GetString",
                        "GameString::", [&](size_t at, const std::vector<std::string>& args) {
                            if (!args.empty()) Ask(Place{&s, at}, args[0], "GetString");
                        });
            // A scene text's line set in code.
            if (s.base == "MyText.h" || s.base == "MyTextOfVision.h") continue;
            const std::string field = "IndexOfGameString";
            for (size_t at = s.code.find(field); at != std::string::npos;
                 at = s.code.find(field, at + 1)) {
                size_t eq = at + field.size();
                while (eq < s.code.size() && std::isspace(static_cast<unsigned char>(s.code[eq])))
                    ++eq;
                if (eq + 1 >= s.code.size() || s.code[eq] != '=' || s.code[eq + 1] == '=') continue;
                const size_t end = s.code.find(';', eq);
                Ask(Place{&s, at}, s.code.substr(eq + 1, end - eq - 1), "line field");
            }
        }
        while (!wrappers_.empty()) {
            const Wrapper w = wrappers_.front();
            wrappers_.pop_front();
            ScanCallsOf(w);
        }
        for (size_t i = 0; i < std::size(INDIRECT); ++i) {
            if (!usedIndirect_.count(i)) {
                problems_.push_back(std::string(INDIRECT[i].file) + ": the described call `" +
                                    INDIRECT[i].expr + "` is no longer in the code");
            }
        }
    }

  private:
    struct Wrapper {
        const Source* source;  // null: calls in every file
        std::string name;
        int arg;
        int countArg;
        bool isLenient = false;  // overloads take a text there: only constants count
    };

    // The first `c` at bracket depth 0 from `from`, not part of a "::"; npos if none.
    static size_t TopLevel(const std::string& e, size_t from, char c) {
        int depth = 0;
        for (size_t i = from; i < e.size(); ++i) {
            if (IsOpen(e[i])) ++depth;
            if (IsClose(e[i])) --depth;
            const bool isScope =
                c == ':' && ((i + 1 < e.size() && e[i + 1] == ':') || (i > 0 && e[i - 1] == ':'));
            if (depth == 0 && e[i] == c && !isScope) return i;
        }
        return std::string::npos;
    }

    // Calls of `name` (a whole word followed by '('), with `qualifier` written just before it
    // when given; declarations and definitions are left out.
    template <typename F>
    void ForEachCall(const Source& s, const std::string& name, const std::string& qualifier,
                     F&& f) {
        const std::string& code = s.code;
        for (size_t at = code.find(name); at != std::string::npos; at = code.find(name, at + 1)) {
            const auto isWord = [](char c) {
                return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
            };
            if (at > 0 && isWord(code[at - 1])) continue;
            if (!qualifier.empty() &&
                (at < qualifier.size() ||
                 code.compare(at - qualifier.size(), qualifier.size(), qualifier) != 0))
                continue;
            size_t open = at + name.size();
            while (open < code.size() && std::isspace(static_cast<unsigned char>(code[open])))
                ++open;
            if (open >= code.size() || code[open] != '(') continue;
            const std::vector<std::string> args = Arguments(code, open);
            if (std::any_of(args.begin(), args.end(), IsDeclaration)) continue;
            f(at, args);
        }
    }

    void ReadConstants() {
        static const std::regex scalar(
            R"(^constexpr\s+(?:std::)?(?:int|int32_t)\s+([A-Za-z_]\w*)\s*=\s*(-?\d+)\s*;)");
        static const std::regex array(
            R"(^constexpr\s+(?:std::)?(?:int|int32_t)\s+([A-Za-z_]\w*)\s*\[\s*\]\s*=\s*\{([^}]*)\})");
        for (const Source& s : sources_) {
            for (size_t at = s.code.find("constexpr"); at != std::string::npos;
                 at = s.code.find("constexpr", at + 1)) {
                const std::string near = s.code.substr(at, 400);
                std::smatch m;
                if (std::regex_search(near, m, scalar))
                    constants_[m[1]].push_back({&s, std::stoi(m[2])});
                else if (std::regex_search(near, m, array))
                    arrays_[{&s, m[1]}] = m[2];
            }
        }
    }

    // A constant expression: a number, a named constant, or sums and differences of them.
    std::optional<int> Value(const Source& s, const std::string& raw) const {
        std::string e = NoSpaces(raw);
        while (e.size() > 2 && e.front() == '(' && e.back() == ')')
            e = e.substr(1, e.size() - 2);
        if (e.empty()) return std::nullopt;
        int depth = 0;
        for (size_t i = e.size(); i-- > 1;) {  // the last top-level binary + or -
            if (IsClose(e[i])) ++depth;
            if (IsOpen(e[i])) --depth;
            if (depth == 0 && (e[i] == '+' || e[i] == '-') &&
                (std::isalnum(static_cast<unsigned char>(e[i - 1])) || e[i - 1] == '_' ||
                 e[i - 1] == ')')) {
                const auto left = Value(s, e.substr(0, i));
                const auto right = Value(s, e.substr(i + 1));
                if (!left || !right) return std::nullopt;
                return e[i] == '+' ? *left + *right : *left - *right;
            }
        }
        static const std::regex number(R"(^-?\d+$)");
        if (std::regex_match(e, number)) return std::stoi(e);
        static const std::regex name(R"(^(?:\w+::)*([A-Za-z_]\w*)$)");
        std::smatch m;
        if (!std::regex_match(e, m, name)) return std::nullopt;
        const auto found = constants_.find(m[1]);
        if (found == constants_.end()) return std::nullopt;
        const std::string stem = s.base.substr(0, s.base.find('.'));
        for (const auto& [where, value] : found->second)  // the file's own, then its header's
            if (where == &s) return value;
        for (const auto& [where, value] : found->second)
            if (where->base == stem + ".h") return value;
        const int value = found->second.front().second;
        for (const auto& [where, other] : found->second)
            if (other != value) return std::nullopt;  // ambiguous
        return value;
    }

    void Add(int line, const Place& at) { lines_.emplace(line, at.Where()); }

    void AddRange(int first, int count, const Place& at) {
        for (int i = 0; i < count; ++i)
            Add(first + i, at);
    }

    // Records the lines that argument `raw` at `at` asks for; false when they cannot be told.
    bool Ask(const Place& at, const std::string& raw, const std::string& what, int count = 1,
             bool isLenient = false) {
        const Source& s = *at.source;
        const std::string e = NoSpaces(raw);
        // c ? a : b asks for both
        const size_t question = TopLevel(e, 0, '?');
        if (question != std::string::npos) {
            const size_t colon = TopLevel(e, question + 1, ':');
            if (colon != std::string::npos) {
                const bool first =
                    Ask(at, e.substr(question + 1, colon - question - 1), what, count, isLenient);
                return Ask(at, e.substr(colon + 1), what, count, isLenient) && first;
            }
        }
        if (const auto value = Value(s, e)) {
            if (*value < 0) return true;  // -1: no line
            if (count < 0) {
                problems_.push_back(at.Where() + ": " + what + "(" + e +
                                    ", ...): how many lines it shows is not a constant");
                return false;
            }
            AddRange(*value, count, at);
            return true;
        }
        if (const auto f = EnclosingFunction(s.code, at.pos)) {
            const int param = IntParameter(f->params, e);
            if (param >= 0) {
                Wrapper w{f->isMember || s.isHeader ? nullptr : &s, f->name, param, -1,
                          LENIENT.count(f->name) > 0};
                if (seenWrappers_.insert(Key(w)).second) wrappers_.push_back(w);
                return true;
            }
        }
        if (isLenient) return true;
        for (size_t i = 0; i < std::size(INDIRECT); ++i) {
            const Indirect& d = INDIRECT[i];
            if (s.base != d.file || e != d.expr) continue;
            usedIndirect_.insert(i);
            return Described(at, d);
        }
        problems_.push_back(at.Where() + ": " + what + "(" + e +
                            "): cannot tell which language line this asks for; give it a named "
                            "constant or describe it in INDIRECT");
        return false;
    }

    bool Described(const Place& at, const Indirect& d) {
        const Source& s = *at.source;
        switch (d.kind) {
            case Kind::Range: {
                const std::optional<int> base =
                    d.name[0] ? Value(s, d.name) : std::optional<int>(0);
                const std::optional<int> count =
                    d.count[0] ? Value(s, d.count) : std::optional<int>(d.countValue);
                if (!base || !count) break;
                AddRange(*base + d.offset, *count, at);
                return true;
            }
            case Kind::CallsOf: {
                Wrapper w{nullptr, d.name, d.arg, d.countArg};
                if (seenWrappers_.insert(Key(w)).second) wrappers_.push_back(w);
                return true;
            }
            case Kind::Array: {
                const auto found = arrays_.find({&s, d.name});
                if (found == arrays_.end()) break;
                for (const std::string& element : Arguments("(" + found->second + ")", 0))
                    if (!Ask(at, element, d.name)) return false;
                return true;
            }
            case Kind::Pairs: {
                const size_t table = s.code.find(d.name);
                const size_t end = s.code.find("}};", table);
                if (table == std::string::npos || end == std::string::npos) break;
                static const std::regex pair(R"(\{\s*(\d+)\s*,\s*(\d+)\s*\})");
                const std::string body = s.code.substr(table, end - table);
                for (auto it = std::sregex_iterator(body.begin(), body.end(), pair);
                     it != std::sregex_iterator(); ++it)
                    AddRange(std::stoi((*it)[1]), std::stoi((*it)[2]), at);
                return true;
            }
            case Kind::HelpPads:
                for (const auto& row : twofold::ItemsData::HelpTipTexts())
                    for (int line : row.textIndex)
                        Add(line, at);
                return true;
            case Kind::ShownText:
                return true;
        }
        problems_.push_back(at.Where() + ": the description of `" + d.expr +
                            "` names a constant or table that is not there");
        return false;
    }

    void ScanCallsOf(const Wrapper& w) {
        for (const Source& s : sources_) {
            if (w.source && w.source != &s) continue;
            ForEachCall(s, w.name, "", [&](size_t at, const std::vector<std::string>& args) {
                if (static_cast<int>(args.size()) <= w.arg) return;  // another overload
                int count = 1;
                if (w.countArg >= 0) {
                    if (static_cast<int>(args.size()) <= w.countArg) return;
                    // Unknown (-1) is fine where a described first line gives its own counts.
                    count = Value(s, args[static_cast<size_t>(w.countArg)]).value_or(-1);
                }
                Ask(Place{&s, at}, args[static_cast<size_t>(w.arg)], w.name, count, w.isLenient);
            });
        }
    }

    static std::string Key(const Wrapper& w) {
        return (w.source ? w.source->path : std::string("*")) + "|" + w.name + "|" +
               std::to_string(w.arg) + "|" + std::to_string(w.countArg);
    }

    std::vector<Source> sources_;
    std::map<std::string, std::vector<std::pair<const Source*, int>>> constants_;
    std::map<std::pair<const Source*, std::string>, std::string> arrays_;
    std::map<int, std::string> lines_;  // line -> the first place that asks for it
    std::vector<std::string> problems_;
    std::deque<Wrapper> wrappers_;
    std::set<std::string> seenWrappers_;
    std::set<size_t> usedIndirect_;
};

TEST(TextLinesInUseTest, EveryLineTheCodeAsksForIsWrittenAndShownInEveryLanguage) {
    const fs::path root = TWOFOLD_SOURCE_DIR;
    TextLineScan scan(root);
    ASSERT_GT(scan.SourceCount(), 100u);
    scan.Run();
    for (const std::string& problem : scan.Problems())
        ADD_FAILURE() << problem;
    const auto& lines = scan.Lines();
    // A few lines reached only through helpers and tables: the scan sees through them.
    for (int line : {8, 20, 85, 110, 148, 179, 308, 342, 404, 409, 526, 777})
        EXPECT_TRUE(lines.count(line)) << "the scan missed line " << line;

    engine::EngineConfig config;
    config.clock = std::make_unique<engine::ManualClock>();
    config.assetsFolder = root / "assets";
    const fs::path data =
        fs::temp_directory_path() / ("twofold-lines-" + std::to_string(::getpid()));
    config.dataFolder = data;
    config.credentialsInMemory = true;
    {
        engine::Engine device(std::move(config));
        GameData::isLoaded = true;
        GameString::LoadLanguage();
        // The English file ends with a line feed, so its last element is the empty rest.
        const int lineCount = static_cast<int>(GameString::GameStrings_English->size()) - 1;
        for (const auto& [line, where] : lines) {
            if (line >= lineCount) {
                ADD_FAILURE() << where << " asks for line " << line << ", past the last line";
                continue;
            }
            EXPECT_FALSE(GameString::GetString(line, 0).empty())
                << "English line " << line << " (asked for at " << where << ") is empty or nil";
            EXPECT_FALSE(GameString::GetString(line, 1).empty())
                << "Chinese line " << line << " (asked for at " << where << ") is empty or nil";
            // The other languages show their own line or the English one.
            for (int language = 2; language < GameString::LANGUAGE_COUNT; ++language) {
                EXPECT_FALSE(GameString::GetString(line, language).empty())
                    << "line " << line << " shows nothing in language " << language;
            }
        }
    }
    fs::remove_all(data);
}

}  // namespace
