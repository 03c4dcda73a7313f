#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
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
    // `threads` above 1 cuts the text at line ends into parts that Walk deciphers on that many
    // RenderWorkers threads (at most RenderWorkers::ThreadCount()); 0 takes AHEAD_THREADS for a
    // text of AHEAD_CHARS characters or more, else 1. The lines read the same either way.
    EncipheredLines(std::span<char> text, LineEnds ends, std::span<const uint8_t> key,
                    std::span<const Extent> given = {}, int threads = 0);
    ~EncipheredLines();
    EncipheredLines(const EncipheredLines&) = delete;
    EncipheredLines& operator=(const EncipheredLines&) = delete;

    // Measured on level files, on a machine busy with other work: a 10,000-object file (about
    // 1.5 million characters) reads in 60 % of the time on 4 threads, but a 1,000-object load
    // got slower, a woken worker at times holding up the walk. More threads gain nothing on the
    // walk, which parses one line after another, and wait more often for a worker put aside.
    static constexpr std::size_t AHEAD_CHARS = std::size_t{1} << 18;
    static constexpr int AHEAD_THREADS = 4;

    // Calls `walk`, which reads the lines, on this thread while the other threads decipher the
    // parts ahead of it; Next waits for a part still being deciphered. With one thread, or
    // without Walk, Next deciphers every part itself.
    void Walk(const std::function<void()>& walk);

    // The next line; false after the last one. Kept small to be inlined; the batch work is not.
    bool Next(Line& line) {
        if (batchAt == batchSize && !Fill()) return false;
        line = lines[batchAt++];
        return true;
    }

    // The next `count` lines in place when the batch holds them all, valid until the next call;
    // null otherwise (Next takes them one by one then).
    const Line* NextRun(std::size_t count) {
        if (batchSize - batchAt < count) return nullptr;
        const Line* run = &lines[batchAt];
        batchAt += count;
        return run;
    }

    // Upper bound of the lines still to come, to reserve for.
    std::size_t SizeHint() const { return ends == LineEnds::GIVEN ? given.size() : size; }

  private:
    static constexpr std::size_t BATCH = 128;
    // The parts of a text read on several threads, and how far they are.
    struct Ahead;

    // The reader of one part: the lines from `begin` up to `end` (LineEnds::GIVEN: `given`),
    // their bytes written over the part's own characters, numbered from 0.
    EncipheredLines(char* data, std::size_t begin, std::size_t end, LineEnds ends, bool crEnds,
                    std::span<const uint8_t> key, std::span<const Extent> given);
    void CutParts(int threads);
    void DecipherPart(std::size_t part);
    void DecipherParts();
    bool FillFromAhead();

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
    // The lines being handed out: `batch`, or a part read ahead.
    const Line* lines = batch.data();
    std::size_t batchSize = 0;
    std::size_t batchAt = 0;
    std::unique_ptr<Ahead> ahead;
};

}  // namespace engine
