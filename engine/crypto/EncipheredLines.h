#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace engine {

// The lines of a text stored one enciphered line at a time (AES-256-ECB with PKCS#7 padding, each
// line in standard Base64), read in order and deciphered where they lie: each line's Base64 is
// decoded over the text already read (decoding never writes ahead of what it reads), so the plain
// lines stay valid for as long as the text, and each batch of lines goes through the cipher in
// one call while it is in cache (ECB chains nothing, so lines are independent). A line reads as
// Aes256Ecb::DecryptFromBase64 reads it alone, but for a line with nothing on it, which is empty.
class EncipheredLines {
  public:
    // How the text is cut into lines. ANY_LINE_END: "\n", "\r\n" or "\r", and a final line end
    // starts no other line. LINE_FEEDS: "\n" only, and a final line feed leaves a last, empty
    // line. GIVEN: the lines are listed, each in place.
    enum class LineEnds : uint8_t { ANY_LINE_END, LINE_FEEDS, GIVEN };

    // One stored line of LineEnds::GIVEN: its place in the text.
    struct Extent {
        std::size_t offset = 0;
        std::size_t size = 0;
    };

    enum class Fault : uint8_t { NONE, NOT_BASE64, NOT_CIPHER };
    struct Line {
        std::size_t index = 0;
        Fault fault = Fault::NONE;
        // Nothing stored on the line at all (white space is not nothing).
        bool isEmpty = false;
        // The plain text when there is no fault.
        std::string_view text;
    };

    // `text` is overwritten as it is read; `given` holds the lines of LineEnds::GIVEN, in order
    // within `text` and apart. `text`, `key` and `given` must outlive the reader; the plain lines
    // live as long as `text`. A key that is not 32 bytes deciphers no line.
    EncipheredLines(std::span<char> text, LineEnds ends, std::span<const uint8_t> key,
                    std::span<const Extent> given = {});

    // The next line; false after the last one. Kept small to be inlined; the batch work is not.
    bool Next(Line& line) {
        if (batchAt == batchSize && !Fill()) return false;
        line = batch[batchAt++];
        return true;
    }

    // The next `count` lines in place when the batch holds them all, valid until the next call;
    // null otherwise (Next takes them one by one then).
    const Line* NextRun(std::size_t count) {
        if (batchSize - batchAt < count) return nullptr;
        const Line* run = &batch[batchAt];
        batchAt += count;
        return run;
    }

    // Upper bound of the lines still to come, to reserve for.
    std::size_t SizeHint() const { return ends == LineEnds::GIVEN ? given.size() : size; }

  private:
    static constexpr std::size_t BATCH = 128;

    template <LineEnds ENDS, bool CR_ENDS>
    bool CutAndDecode(Line& line);
    void MoveToNextLine(std::size_t length);
    template <LineEnds ENDS, bool CR_ENDS>
    void CutBatch();
    bool Fill();

    char* const data;
    const std::size_t size;
    const LineEnds ends;
    const std::span<const uint8_t> key;
    const std::span<const Extent> given;
    bool hasCarriageReturn = false;
    bool isCut = false;
    std::size_t readAt = 0;
    std::size_t givenAt = 0;
    // Where the next line's deciphered bytes go; never past the text still to read.
    std::size_t writeAt = 0;
    std::size_t nextIndex = 0;
    std::array<Line, BATCH> batch;
    std::size_t batchSize = 0;
    std::size_t batchAt = 0;
};

}  // namespace engine
