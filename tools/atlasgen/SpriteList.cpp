/*
 * Parses a sprite list line by line into entries and pictures, stopping at the first line it
 * cannot accept. While a picture is open its lines go to PictureLine, otherwise to TopLine, and
 * `end` turns the gathered characters into pixels. Sprites are tied to their pictures only after
 * the last line, because a picture may be defined below the sprites that use it. Fail reports the
 * current line number, so code that blames an earlier line sets that number first.
 */
#include "tools/atlasgen/SpriteList.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>
#include <string_view>

namespace atlasgen {

namespace {

using Palette = std::map<char, engine::Color32>;

// These names are reserved: a look is searched here before it is taken for a picture. The words
// must match the list format, as `switch` does for Style::switch_.
const std::map<std::string, Style, std::less<>>& StyleNames() {
    static const std::map<std::string, Style, std::less<>> names = {
        {"ground", Style::ground},     {"stone", Style::stone},       {"wall", Style::wall},
        {"box", Style::box},           {"ledge", Style::ledge},       {"player", Style::player},
        {"portal", Style::portal},     {"pickup", Style::pickup},     {"success", Style::success},
        {"door", Style::door},         {"effect", Style::effect},     {"hazard", Style::hazard},
        {"switch", Style::switch_},    {"mech", Style::mech},         {"water", Style::water},
        {"zone", Style::zone},         {"plant", Style::plant},       {"deco", Style::deco},
        {"creature", Style::creature}, {"button", Style::button},     {"sky", Style::sky},
        {"cloud", Style::cloud},       {"building", Style::building}, {"star", Style::star},
        {"debris", Style::debris},     {"spinner", Style::spinner},   {"blank", Style::blank},
        {"panel", Style::panel},       {"digit", Style::digit},
    };
    return names;
}

// The cast matters because isalnum is undefined for negative values, which a plain char may hold.
bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

bool IsName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), IsNameChar);
}

// `rrggbb`, `rrggbbaa` or `none`.
std::optional<engine::Color32> ParseColour(std::string_view text) {
    if (text == "none") return engine::Color32{0, 0, 0, 0};
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    if (!std::all_of(text.begin(), text.end(),
                     [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
        return std::nullopt;
    // Reads two hex digits as one byte: "ffd840" gives 255, 216 and 64, with alpha 255 when no
    // fourth pair is written. The digits were checked above, so stoi cannot throw.
    const auto channel = [&](size_t at) {
        return static_cast<uint8_t>(std::stoi(std::string(text.substr(at, 2)), nullptr, 16));
    };
    return engine::Color32{channel(0), channel(2), channel(4),
                           text.size() == 8 ? channel(6) : uint8_t{255}};
}

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(std::move(word));
    return words;
}

// Accepts digits only, so no sign gets through and the result is never negative. The limit of six
// characters keeps stoi within range; `out` is left alone on failure.
bool ParseInt(const std::string& text, int& out) {
    if (text.empty() || text.size() > 6) return false;
    if (!std::all_of(text.begin(), text.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return false;
    out = std::stoi(text);
    return true;
}

// A picture being read: where it began, its colours and its rows of characters.
struct OpenPicture {
    std::string name;
    int line = 0;
    Palette palette;
    std::vector<std::string> rows;
    bool isCopy = false;  // `like` another: changed by `put`, never by rows
};

// Holds the state of one pass over one list. Use a Reader for a single Read, since a successful
// Read moves the list out and nothing is cleared for a second one.
class Reader {
  public:
    Reader(const std::string& file, std::string& error) : file_(file), error_(error) {}

    std::optional<SpriteList> Read(std::istream& in) {
        std::string line;
        // The count moves on for blank and comment lines too, so errors give the line as an editor
        // shows it.
        for (line_ = 1; std::getline(in, line); ++line_) {
            // Cuts the comment before anything else looks at the line, so '#' can serve neither as
            // a palette character nor as a pixel.
            if (const size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
            const std::vector<std::string> words = Words(line);
            if (words.empty()) continue;
            if (!(open_ ? PictureLine(words) : TopLine(words))) return std::nullopt;
        }
        if (open_) {
            // The input is used up by now, so the error goes back to the line where the picture
            // began.
            line_ = open_->line;
            Fail("picture \"" + open_->name + "\" has no `end`");
            return std::nullopt;
        }
        // Runs after every line has been read, so a malformed line further down is reported before
        // an unknown look above it.
        for (size_t i = 0; i < list_.entries.size(); ++i) {
            Entry& e = list_.entries[i];
            if (e.style != Style::picture) continue;
            const auto it = list_.pictures.find(lookNames_[i]);
            if (it == list_.pictures.end()) {
                line_ = entryLines_[i];
                Fail("unknown style or picture \"" + lookNames_[i] + "\"");
                return std::nullopt;
            }
            // Map nodes stay in place when the map is moved, so the pointer remains valid as the
            // list is moved out to the caller.
            e.picture = &it->second;
        }
        return std::move(list_);
    }

  private:
    // Sets the error at the current line; false.
    bool Fail(const std::string& why) {
        error_ = file_ + ":" + std::to_string(line_) + ": " + why;
        return false;
    }

    bool TopLine(const std::vector<std::string>& words) {
        if (words[0] == "colour") {
            if (words.size() != 3 || words[1].size() != 1)
                return Fail("expected `colour <character> <rrggbb | rrggbbaa | none>`");
            const auto colour = ParseColour(words[2]);
            if (!colour) return Fail("\"" + words[2] + "\" is not a colour");
            // A repeated character takes the new colour, but only for pictures begun later: each
            // picture copies the shared colours when it opens.
            shared_[words[1][0]] = *colour;
            return true;
        }
        if (words[0] == "picture") return BeginPicture(words);
        if (words[0] == "end") return Fail("`end` outside a picture");
        if (words[0] == "put") return Fail("`put` outside a picture");
        return SpriteLine(words);
    }

    bool BeginPicture(const std::vector<std::string>& words) {
        const bool isCopy = words.size() == 4 && words[2] == "like";
        if (words.size() != 2 && !isCopy)
            return Fail("expected `picture <name>` or `picture <name> like <picture>`");
        const std::string& name = words[1];
        if (!IsName(name))
            return Fail("name \"" + name + "\" may hold only letters, digits and '_'");
        // SpriteLine looks for a style first, so a picture with a style's name could never be
        // chosen.
        if (StyleNames().count(name)) return Fail("picture \"" + name + "\" is named as a style");
        if (list_.pictures.count(name)) return Fail("picture \"" + name + "\" is defined twice");
        OpenPicture picture{name, line_, shared_, {}, isCopy};
        if (isCopy) {
            const auto base = bases_.find(words[3]);
            if (base == bases_.end())
                return Fail("picture \"" + words[3] + "\" is not defined above");
            picture.palette = base->second.palette;
            // emplace keeps what is already there, so the original's colours win over shared ones
            // for the same character. Shared colours only add characters that the original lacked.
            for (const auto& [c, colour] : shared_)
                picture.palette.emplace(c, colour);
            picture.rows = base->second.rows;
        }
        open_ = std::move(picture);
        return true;
    }

    bool PictureLine(const std::vector<std::string>& words) {
        OpenPicture& p = *open_;
        // The word `end` alone always closes the picture, so it cannot be a row of three pixels.
        // With more words after it, the line falls through to the general error below.
        if (words[0] == "end" && words.size() == 1) return EndPicture();
        if (words[0] == "picture") return Fail("picture \"" + p.name + "\" has no `end`");
        if (words[0] == "put") {
            int x = 0, y = 0;
            if (!p.isCopy) return Fail("`put` changes a copy (`picture <name> like <picture>`)");
            if (words.size() != 4 || !ParseInt(words[1], x) || !ParseInt(words[2], y))
                return Fail("expected `put <column> <row> <characters>`");
            const std::string& chars = words[3];
            // The row is checked first, as the second test indexes with it. In a picture 2 wide,
            // `put 1 0 oo` needs 1 + 2 = 3 columns and is refused.
            if (y >= static_cast<int>(p.rows.size()) ||
                x + chars.size() > p.rows[static_cast<size_t>(y)].size())
                return Fail("`put` reaches outside picture \"" + p.name + "\"");
            // Replaces as many characters as it writes, so every row keeps its width.
            p.rows[static_cast<size_t>(y)].replace(static_cast<size_t>(x), chars.size(), chars);
            // Remembers the latest change to the row, so that an unknown character in it is blamed
            // on this line.
            rowLines_[static_cast<size_t>(y)] = line_;
            return true;
        }
        // Two words, the first a single character, make a colour. Colours are looked up only at
        // `end`, so one given below a row still applies to it, and the last one given for a
        // character wins.
        if (words.size() == 2 && words[0].size() == 1) {
            const auto colour = ParseColour(words[1]);
            if (!colour) return Fail("\"" + words[1] + "\" is not a colour");
            p.palette[words[0][0]] = *colour;
            return true;
        }
        if (words.size() != 1)
            return Fail(
                "expected a colour `<character> <rrggbb>`, a row, `put` or `end` in "
                "picture \"" +
                p.name + "\"");
        if (p.isCopy) return Fail("a copy is changed with `put`, not with rows");
        const std::string& row = words[0];
        if (!p.rows.empty() && row.size() != p.rows.front().size())
            return Fail("a row of " + std::to_string(row.size()) + " pixels in picture \"" +
                        p.name + "\", whose rows have " + std::to_string(p.rows.front().size()));
        // Checked before the row is added, so a picture has at most MAX_SIDE rows and a row at
        // most MAX_SIDE characters.
        if (row.size() > static_cast<size_t>(MAX_SIDE) ||
            p.rows.size() >= static_cast<size_t>(MAX_SIDE))
            return Fail("picture \"" + p.name + "\" is larger than " + std::to_string(MAX_SIDE) +
                        " px");
        p.rows.push_back(row);
        rowLines_[p.rows.size() - 1] = line_;
        return true;
    }

    bool EndPicture() {
        OpenPicture& p = *open_;
        if (p.rows.empty()) return Fail("picture \"" + p.name + "\" has no rows");
        Picture picture;
        picture.width = static_cast<int>(p.rows.front().size());
        picture.height = static_cast<int>(p.rows.size());
        for (size_t y = 0; y < p.rows.size(); ++y)
            for (const char c : p.rows[y]) {
                const auto colour = p.palette.find(c);
                if (colour == p.palette.end()) {
                    // A row of a copy that no `put` touched has no line here. Its characters were
                    // all found when the original ended, and the copy took over that palette.
                    if (const auto at = rowLines_.find(y); at != rowLines_.end())
                        line_ = at->second;
                    return Fail("'" + std::string(1, c) + "' is no colour of picture \"" + p.name +
                                "\"");
                }
                picture.pixels.push_back(colour->second);
            }
        list_.pictures.emplace(p.name, std::move(picture));
        // Keeps the characters and the palette as well, since a later copy edits characters and
        // the finished picture holds only colours. Moving empties the open picture, so this comes
        // after the last use of its rows.
        bases_.emplace(p.name, std::move(p));
        open_.reset();
        // Row indexes start again at 0 in the next picture, and old lines would be blamed for its
        // errors.
        rowLines_.clear();
        return true;
    }

    bool SpriteLine(const std::vector<std::string>& words) {
        Entry e;
        if (words.size() != 4 || !ParseInt(words[1], e.width) || !ParseInt(words[2], e.height))
            return Fail("expected `name width height style`");
        const std::string& name = words[0];
        if (!IsName(name))
            return Fail("name \"" + name + "\" may hold only letters, digits and '_'");
        if (e.width < 1 || e.height < 1 || e.width > MAX_SIDE || e.height > MAX_SIDE)
            return Fail("size of \"" + name + "\" must be 1.." + std::to_string(MAX_SIDE) + " px");
        // Inserting and testing in one step; the second value is false when the name was already
        // there.
        if (!seen_.insert(name).second) return Fail("\"" + name + "\" is listed twice");
        const auto style = StyleNames().find(words[3]);
        // A word that is no style is taken for a picture's name here, even a misspelt one; Read
        // finds out at the end whether such a picture exists.
        e.style = style == StyleNames().end() ? Style::picture : style->second;
        e.name = name;
        list_.entries.push_back(std::move(e));
        // Pushed for entries of every style, not just pictures, so that one index fits entries,
        // lookNames_ and entryLines_ alike.
        lookNames_.push_back(words[3]);
        entryLines_.push_back(line_);
        return true;
    }

    // Both references belong to the caller and must outlive the Reader.
    const std::string& file_;
    std::string& error_;
    int line_ = 0;
    SpriteList list_;
    Palette shared_;
    std::optional<OpenPicture> open_;
    std::map<size_t, int> rowLines_;  // the open picture's rows by index: their lines
    std::map<std::string, OpenPicture, std::less<>> bases_;
    std::set<std::string, std::less<>> seen_;
    std::vector<std::string> lookNames_;  // per entry: the look as written
    std::vector<int> entryLines_;
};

}  // namespace

std::optional<SpriteList> ReadSpriteList(std::istream& in, const std::string& file,
                                         std::string& error) {
    // The temporary Reader lives until Read has returned, and the list is moved out of it. On
    // success `error` is left untouched.
    return Reader(file, error).Read(in);
}

}  // namespace atlasgen
