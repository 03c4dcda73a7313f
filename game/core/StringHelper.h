#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace twofold {

// Shared string constants, cached number texts and small parsing helpers. Main thread only.
class StringHelper {
  public:
    StringHelper() = delete;

    static const std::string StrEmpty;
    static const std::string StrZero;
    static const std::string StrDownLine;
    static const std::string StrDownLineZero;
    // Suffix the engine gives to copies of objects.
    static const std::string StrClone;
    static const std::string StrMemoryPoint;
    static const std::string StrEagle;
    // Sprites of the event bubbles of the home hub (the last also for the level page's bubbles).
    static const std::string Event_HomeDoor;
    static const std::string Event_Home;
    static const std::string Event_HomeData;
    static const std::string Event_HomeEale;

    static constexpr int MAX_STRING_NUM = 10000;

    static std::string ToStringFast(int num);
    // Decimal text of num from a cache of 0..MAX_STRING_NUM-1; other numbers are logged as an
    // error and answered with their plain decimal text.
    static std::string GetStringNum(int num);
    // Empties a text builder for reuse.
    static void Clear(std::string& stringBuilder);
    // One string per character of UTF-8 text; a byte that starts no valid sequence stands alone.
    static std::vector<std::string> SpiltEachCharToString(std::string_view s);
    // ch plus a uniform random offset in [0, range); range <= 1 gives ch.
    static char GetRandomBehind(char ch, int range);

    // str has at least `length` elements and element length-1 is not empty.
    static bool IsStringLengthAvailable(const std::vector<std::string>& str, int length);
    // Element `index` of a split config text, or originValue when it is missing, empty or not a
    // number of the asked kind (locale-independent).
    static int IntParse(const std::vector<std::string>& str, int index, int originValue);
    static float FloatParse(const std::vector<std::string>& str, int index, float originValue);
    static std::string StringParse(const std::vector<std::string>& str, int index,
                                   const std::string& originValue);

  private:
    static const std::vector<std::string>& StringNums();
};

}  // namespace twofold
