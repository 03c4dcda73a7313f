// Lines deciphered where they lie read as each line read alone by the plain decrypt, however the
// line is written, wherever it stands in the text and whatever came before it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/crypto/Aes256Ecb.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/EncipheredLines.h"
#include "engine/render/RenderWorkers.h"

namespace {

using engine::Aes256Ecb;
using engine::Base64;
using engine::EncipheredLines;
using Bytes = std::vector<uint8_t>;
using Fault = EncipheredLines::Fault;

const std::string_view KEY_TEXT = "60184520963047125812398754120367";
const Bytes KEY(KEY_TEXT.begin(), KEY_TEXT.end());

struct Read {
    Fault fault = Fault::NONE;
    std::string text;
    bool operator==(const Read&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Read& read) {
    return out << "{fault " << static_cast<int>(read.fault) << ", '" << read.text << "'}";
}

// What one stored line holds read alone: Base64, then the plain decrypt.
Read Alone(std::string_view line) {
    if (line.empty()) return {};
    const auto bytes = Base64::Decode(line);
    if (!bytes) return {Fault::NOT_BASE64, ""};
    const auto plain = Aes256Ecb::Decrypt(KEY, *bytes);
    if (!plain) return {Fault::NOT_CIPHER, ""};
    return {Fault::NONE, std::string(plain->begin(), plain->end())};
}

std::vector<Read> ReadAll(EncipheredLines& lines) {
    std::vector<Read> out;
    EncipheredLines::Line line;
    for (size_t index = 0; lines.Next(line); ++index) {
        EXPECT_EQ(line.index, index);
        out.push_back({line.fault, std::string(line.text)});
    }
    return out;
}

// `lines` as listed, one after the other in one buffer.
std::vector<Read> ReadGiven(const std::vector<std::string>& lines) {
    std::string text;
    std::vector<EncipheredLines::Extent> given;
    for (const std::string& line : lines) {
        given.push_back({text.size(), line.size()});
        text += line;
    }
    EncipheredLines reader(text, EncipheredLines::LineEnds::GIVEN, KEY, given);
    return ReadAll(reader);
}

std::vector<Read> ReadText(std::string text) {
    EncipheredLines reader(text, EncipheredLines::LineEnds::ANY_LINE_END, KEY);
    return ReadAll(reader);
}

std::string Stored(const Bytes& cipher) {
    return Base64::Encode(cipher);
}

// The first whole blocks of the cipher of `plain`: with ECB they decipher to the first blocks of
// `plain`, whatever padding those end in.
Bytes BlocksOf(const Bytes& plain) {
    const auto cipher = Aes256Ecb::Encrypt(KEY, plain);
    return Bytes(cipher->begin(), cipher->begin() + static_cast<std::ptrdiff_t>(plain.size()));
}

// Every padding length, in the last of two blocks: each byte of the padding is checked, and the
// byte before it may be anything, even a padding value; read alone, and as a line after others.
TEST(EncipheredLines, EachPaddingByteIsChecked) {
    const std::string before = Aes256Ecb::EncryptToBase64(KEY, "first");
    for (uint8_t pad = 1; pad <= 16; ++pad) {
        SCOPED_TRACE(static_cast<int>(pad));
        Bytes text(32, pad);
        text[31 - pad] = static_cast<uint8_t>(pad + 1);
        std::vector<std::pair<Bytes, std::optional<size_t>>> cases = {{text, 32u - pad}};
        text[31 - pad] = pad;
        cases.push_back({text, 32u - pad});
        for (size_t at = 32u - pad; at < 31; ++at) {
            Bytes bad = text;
            bad[at] ^= 0x40;
            cases.push_back({bad, std::nullopt});
        }
        for (const auto& [plain, size] : cases) {
            const Bytes cipher = BlocksOf(plain);
            const auto alone = Aes256Ecb::Decrypt(KEY, cipher);
            const Read want =
                size ? Read{Fault::NONE, std::string(plain.begin(), plain.begin() + *size)}
                     : Read{Fault::NOT_CIPHER, ""};
            ASSERT_EQ(alone.has_value(), size.has_value());
            if (size) {
                EXPECT_EQ(*alone, Bytes(plain.begin(), plain.begin() + *size));
            }
            EXPECT_EQ(ReadText(before + "\n" + Stored(cipher)),
                      (std::vector<Read>{{Fault::NONE, "first"}, want}));
        }
    }
}

// A long line is decoded several quanta at a time over its own text; writing must never get
// ahead of the reading, wherever the run breaks off and however far behind the writing is.
TEST(EncipheredLines, LongLinesDecodeOverTheirOwnText) {
    std::string all(256, '\0');
    for (int i = 0; i < 256; ++i)
        all[static_cast<size_t>(i)] = static_cast<char>(255 - i);
    const std::string stored = Aes256Ecb::EncryptToBase64(KEY, all);
    // Nothing before; a line of white space (no bytes written); a one-block line (8 behind).
    const std::vector<std::string> leads = {"", " \n", Aes256Ecb::EncryptToBase64(KEY, "x") + "\n"};
    for (const size_t at : {size_t{0}, size_t{4}, size_t{13}, size_t{200}, stored.size() - 3}) {
        const std::string spaced = stored.substr(0, at) + " " + stored.substr(at);
        for (const std::string& lead : leads) {
            const std::vector<Read> read = ReadText(lead + spaced);
            ASSERT_FALSE(read.empty());
            EXPECT_EQ(read.back(), (Read{Fault::NONE, all})) << "space at " << at;
        }
    }
}

// Lines that are Base64 only loosely (white space anywhere, padding left off) and lines that are
// not Base64 at all read as they do alone.
TEST(EncipheredLines, LooseAndMalformedLinesReadAsAlone) {
    // Two blocks: 44 characters, the last one padding.
    const std::string stored = Aes256Ecb::EncryptToBase64(KEY, "MemoryCount:12345");
    ASSERT_EQ(stored.size(), 44u);
    ASSERT_EQ(stored.back(), '=');
    std::string everySpaced;
    for (const char c : stored)
        everySpaced += std::string(1, c) + " ";
    const std::vector<std::string> loose = {
        stored.substr(0, 20) + "\r\n" + stored.substr(20),
        " " + stored + "\t",
        "\v\f" + stored + "\n\n",
        stored.substr(0, 43),
        everySpaced,
        "  \n",
    };
    std::vector<std::string> bad = {
        "Zm9v!",
        "Zm9-",
        "Zm9_",
        "Z",
        "Zm9vY",
        "Zg=",
        "Zg===",
        "Zm9vY===",
        "=",
        "====",
        "Zg==Zg==",
        "Zm9=v",
        "Zm8==",
        "Zm9v=",
        "\xC3\xA9",
        std::string("Zg\0==", 5),
        // Whole quanta before the fault.
        "Zm9vZg==Zm9v",
        "Zm9vYmFy!Zm9v",
        "Zm9vYmFyZ",
        stored + "A",
        stored + "=",
        stored.substr(0, 30) + "!" + stored.substr(31),
    };
    for (const std::string& line : bad)
        EXPECT_EQ(Alone(line).fault, Fault::NOT_BASE64) << line;
    std::vector<std::string> lines = loose;
    lines.insert(lines.end(), bad.begin(), bad.end());
    std::vector<Read> want;
    for (const std::string& line : lines)
        want.push_back(Alone(line));
    for (size_t k = 0; k + 1 < loose.size(); ++k)
        EXPECT_EQ(want[k], (Read{Fault::NONE, "MemoryCount:12345"})) << loose[k];
    EXPECT_EQ(ReadGiven(lines), want);
    // Each as the first line, decoded right over itself.
    for (const std::string& line : lines)
        EXPECT_EQ(ReadGiven({line}), std::vector<Read>{Alone(line)}) << line;
}

// The usual line is one block: 22 alphabet characters and "==". Any character just outside each
// range, at every position, reads as that line read alone; a line the one-block path refuses must
// still be read whole, from the text as it was.
TEST(EncipheredLines, OneBlockLinesReadAsAlone) {
    std::vector<std::string> valid;
    bool haveSlash = false, havePlus = false;
    for (int k = 0; k < 400 && (valid.size() < 8 || !haveSlash || !havePlus); ++k) {
        const std::string line = Aes256Ecb::EncryptToBase64(KEY, "line " + std::to_string(k));
        ASSERT_EQ(line.size(), 24u);
        const bool slash = line.find('/') != std::string::npos;
        const bool plus = line.find('+') != std::string::npos;
        if (valid.size() < 8 || (slash && !haveSlash) || (plus && !havePlus)) {
            valid.push_back(line);
            haveSlash = haveSlash || slash;
            havePlus = havePlus || plus;
        }
    }
    ASSERT_TRUE(haveSlash && havePlus);
    // Unused low bits of the last data character are ignored.
    std::string lowBits = valid[0];
    const std::string_view alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    lowBits[21] = alphabet[alphabet.find(lowBits[21]) ^ 0x0F];
    ASSERT_EQ(Base64::Decode(lowBits), Base64::Decode(valid[0]));
    valid.push_back(lowBits);
    const std::string probes = std::string("@[`{/+,.:09AZaz= \n\r") + '\0' + "\x80\xFF";
    std::vector<std::string> lines = valid;
    for (const char c : probes) {
        for (size_t at = 0; at < 24; ++at) {
            std::string line = valid[2];
            line[at] = c;
            lines.push_back(line);
        }
    }
    // Still Base64, 18 data characters of it, but not a block: refused by the one-block path,
    // read whole from the text as it was.
    for (const char space : {' ', '\t'}) {
        std::string line = valid[2];
        for (const size_t at : {3, 8, 13, 17})
            line[at] = space;
        lines.push_back(line);
    }
    std::vector<Read> want;
    for (const std::string& line : lines)
        want.push_back(Alone(line));
    for (size_t k = 0; k < valid.size(); ++k)
        EXPECT_EQ(want[k].fault, Fault::NONE) << valid[k];
    // All in one reader (several batches, each line written behind the last), and each alone.
    EXPECT_EQ(ReadGiven(lines), want);
    for (size_t k = 0; k < lines.size(); ++k)
        EXPECT_EQ(ReadGiven({lines[k]}), std::vector<Read>{want[k]}) << lines[k];
    // In a text, where a line end right after the block marks the usual line.
    std::string text;
    std::vector<Read> wantText;
    for (size_t k = 0; k < valid.size(); ++k) {
        text += valid[k] + (k % 2 ? "\r\n" : "\n");
        wantText.push_back(want[k]);
    }
    EXPECT_EQ(ReadText(text), wantText);
}

// A text cut into parts on several threads reads line for line as it does on one, numbers
// included, wherever the cuts fall: between the two characters of no "\r\n", never dropping or
// adding a line at a final line end, with faulty, empty and long lines in every part.
TEST(EncipheredLines, PartsOnSeveralThreadsReadAsOneWalk) {
    using LineEnds = EncipheredLines::LineEnds;
    struct Got {
        size_t index = 0;
        Fault fault = Fault::NONE;
        bool isEmpty = false;
        std::string text;
        bool operator==(const Got&) const = default;
    };
    engine::RenderWorkers::SetThreadCount(6);
    std::vector<std::string> stored;
    for (int k = 0; k < 150; ++k) {
        const std::string n = std::to_string(k);
        const std::string kinds[] = {Aes256Ecb::EncryptToBase64(KEY, "line " + n),
                                     Aes256Ecb::EncryptToBase64(KEY, "a line of three blocks " + n),
                                     "",
                                     " \t",
                                     "@@@@" + n,
                                     "AAAAAAAAAAAAAAAAAAAA",
                                     Aes256Ecb::EncryptToBase64(KEY, std::string(200, 'a') + n)};
        stored.push_back(kinds[k * 5 % 7]);
    }
    const std::string endsOfAny[] = {"\n", "\r\n", "\r"};
    for (const LineEnds ends : {LineEnds::ANY_LINE_END, LineEnds::LINE_FEEDS, LineEnds::GIVEN}) {
        for (const bool finalEnd : {false, true}) {
            std::string text;
            std::vector<EncipheredLines::Extent> given;
            for (size_t k = 0; k < stored.size(); ++k) {
                given.push_back({text.size(), stored[k].size()});
                text += stored[k];
                if (ends == LineEnds::GIVEN || (k + 1 == stored.size() && !finalEnd)) continue;
                // LINE_FEEDS reads a carriage return as white space on the line.
                text += ends == LineEnds::ANY_LINE_END ? endsOfAny[k % 3] : k % 4 ? "\n" : "\r\n";
            }
            std::vector<Got> alone;
            for (int threads = 1; threads <= 6; ++threads) {
                for (const bool walk : {false, true}) {
                    SCOPED_TRACE(::testing::Message()
                                 << "ends " << static_cast<int>(ends) << ", final end " << finalEnd
                                 << ", threads " << threads << ", walk " << walk);
                    std::string copy = text;
                    EncipheredLines reader(copy, ends, KEY, given, threads);
                    std::vector<Got> got;
                    auto readAll = [&] {
                        EncipheredLines::Line line;
                        while (reader.Next(line))
                            got.push_back(
                                {line.index, line.fault, line.isEmpty, std::string(line.text)});
                    };
                    if (walk)
                        reader.Walk(readAll);
                    else
                        readAll();
                    if (threads == 1) {
                        // Every kind of line is there to be cut around.
                        auto count = [&](auto is) {
                            return std::count_if(got.begin(), got.end(), is);
                        };
                        EXPECT_GT(count([](const Got& g) { return g.fault == Fault::NOT_BASE64; }),
                                  0);
                        EXPECT_GT(count([](const Got& g) { return g.fault == Fault::NOT_CIPHER; }),
                                  0);
                        EXPECT_GT(count([](const Got& g) { return g.isEmpty; }), 0);
                        EXPECT_GT(count([](const Got& g) { return g.text.size() > 200; }), 0);
                        alone = got;
                    }
                    EXPECT_EQ(got, alone);
                }
            }
        }
    }
    engine::RenderWorkers::SetThreadCount(0);
}

}  // namespace
