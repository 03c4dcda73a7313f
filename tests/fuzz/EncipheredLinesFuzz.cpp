// Lines deciphered where they lie, against the plain decrypt of each line alone: the input as a
// stored text cut at its line ends, and as one given line. Every line reads as it does alone.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/crypto/Aes256Ecb.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/EncipheredLines.h"
#include "tests/fuzz/FuzzCheck.h"

using engine::Aes256Ecb;
using engine::Base64;
using engine::EncipheredLines;
using twofold::fuzz::Check;

namespace {

constexpr std::string_view KEY = "60184520963047125812398754120367";

std::span<const uint8_t> Key() {
    return {reinterpret_cast<const uint8_t*>(KEY.data()), KEY.size()};
}

// The line read alone by the plain decrypt.
void CheckAlone(const EncipheredLines::Line& line, std::string_view stored) {
    using Fault = EncipheredLines::Fault;
    Check(line.isEmpty == stored.empty(), "a line is empty exactly when nothing is stored on it");
    if (stored.empty()) {
        Check(line.fault == Fault::NONE && line.text.empty(), "an empty line reads as empty");
        return;
    }
    const auto bytes = Base64::Decode(stored);
    if (!bytes) {
        Check(line.fault == Fault::NOT_BASE64, "a line that is not Base64 is refused as such",
              std::string(stored));
        return;
    }
    const auto plain = Aes256Ecb::Decrypt(Key(), *bytes);
    if (!plain) {
        Check(line.fault == Fault::NOT_CIPHER, "a line that does not decipher is refused as such",
              std::string(stored));
        return;
    }
    Check(line.fault == Fault::NONE &&
              line.text ==
                  std::string_view(reinterpret_cast<const char*>(plain->data()), plain->size()),
          "a line reads as its plain decrypt", std::string(stored));
}

// Where the lines of a text with any line end lie, as the reader cuts them.
std::vector<std::string_view> Cut(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = start;
        while (end < text.size() && text[end] != '\n' && text[end] != '\r')
            ++end;
        lines.push_back(text.substr(start, end - start));
        if (end == text.size()) break;
        start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);

    std::string text = input;
    const std::vector<std::string_view> stored = Cut(input);
    EncipheredLines lines(text, EncipheredLines::LineEnds::ANY_LINE_END, Key());
    EncipheredLines::Line line;
    size_t count = 0;
    while (lines.Next(line)) {
        Check(count < stored.size() && line.index == count, "the lines come in order, once each");
        CheckAlone(line, stored[count++]);
    }
    Check(count == stored.size(), "every line of the text is read");

    std::string given = input;
    const EncipheredLines::Extent whole{0, given.size()};
    EncipheredLines one(given, EncipheredLines::LineEnds::GIVEN, Key(), {&whole, 1});
    Check(one.Next(line), "a given line is read");
    CheckAlone(line, input);
    Check(!one.Next(line), "one given line gives one line");
    return 0;
}
