#include "engine/crypto/EncipheredLines.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/crypto/Aes256Ecb.h"
#include "engine/crypto/Base64.h"
#include "engine/render/RenderWorkers.h"

namespace engine {

struct EncipheredLines::Ahead {
    struct Part {
        size_t begin = 0;  // characters; LineEnds::GIVEN: listed lines
        size_t end = 0;
    };
    int threads = 1;
    std::vector<Part> parts;
    std::vector<std::vector<Line>> lines;  // of each part, numbered from 0 until handed out
    std::unique_ptr<std::atomic<bool>[]> isDone;
    // The first part no thread has taken yet.
    std::atomic<size_t> nextPart{0};
    // The walk is over: the parts left are not needed.
    std::atomic<bool> isStopped{false};
    size_t handedOut = 0;
    size_t firstIndex = 0;  // of the next part handed out
};

EncipheredLines::EncipheredLines(std::span<char> text, LineEnds ends, std::span<const uint8_t> key,
                                 std::span<const Extent> given, int threads)
    : data(text.data()), size(text.size()), ends(ends), key(key), given(given) {
    if (threads <= 0) threads = size >= AHEAD_CHARS ? AHEAD_THREADS : 1;
    threads = std::min(threads, RenderWorkers::ThreadCount());
    if (threads > 1) {
        CutParts(threads);
        return;
    }
    hasCarriageReturn = ends == LineEnds::ANY_LINE_END && std::memchr(data, '\r', size) != nullptr;
}

EncipheredLines::EncipheredLines(char* data, size_t begin, size_t end, LineEnds ends, bool crEnds,
                                 std::span<const uint8_t> key, std::span<const Extent> given)
    : data(data),
      size(end),
      ends(ends),
      key(key),
      given(given),
      hasCarriageReturn(crEnds),
      readAt(begin) {
    writeAt = ends == LineEnds::GIVEN ? (given.empty() ? 0 : given.front().offset) : begin;
}

EncipheredLines::~EncipheredLines() = default;

// Cuts the text at line ends into a few parts per thread, so that threads that start late
// still get a share. A part writes its bytes only over its own characters and ECB chains
// nothing, so the parts read as the whole text read in one walk.
void EncipheredLines::CutParts(int threads) {
    constexpr size_t PARTS_PER_THREAD = 4;
    ahead = std::make_unique<Ahead>();
    ahead->threads = threads;
    std::vector<Ahead::Part>& parts = ahead->parts;
    const size_t wanted = static_cast<size_t>(threads) * PARTS_PER_THREAD;
    if (ends == LineEnds::GIVEN) {
        const size_t each = given.size() / wanted;
        const size_t more = given.size() % wanted;
        size_t begin = 0;
        for (size_t k = 0; k < wanted; ++k) {
            const size_t end = begin + each + (k < more ? 1 : 0);
            if (end > begin) parts.push_back({begin, end});
            begin = end;
        }
    } else {
        const bool crEnds = ends == LineEnds::ANY_LINE_END;
        size_t begin = 0;
        for (size_t k = 1; k < wanted; ++k) {
            size_t at = std::max(begin, size / wanted * k);
            while (at < size && data[at] != '\n' && !(crEnds && data[at] == '\r'))
                ++at;
            if (at == size) break;
            size_t end = at + 1;
            if (data[at] == '\r' && end < size && data[end] == '\n') ++end;
            // The last part keeps the final line end, after which LINE_FEEDS reads one more line.
            if (end == size) break;
            parts.push_back({begin, end});
            begin = end;
        }
        parts.push_back({begin, size});
    }
    ahead->lines.resize(parts.size());
    ahead->isDone = std::make_unique<std::atomic<bool>[]>(parts.size());
}

void EncipheredLines::DecipherPart(size_t index) {
    const Ahead::Part part = ahead->parts[index];
    std::vector<Line>& out = ahead->lines[index];
    auto readAll = [&out](EncipheredLines& reader) {
        while (reader.Fill())
            out.insert(out.end(), reader.batch.begin(), reader.batch.begin() + reader.batchSize);
    };
    if (ends == LineEnds::GIVEN) {
        EncipheredLines reader(data, 0, size, ends, false, key,
                               given.subspan(part.begin, part.end - part.begin));
        out.reserve(part.end - part.begin);
        readAll(reader);
    } else {
        const size_t chars = part.end - part.begin;
        const bool crEnds = ends == LineEnds::ANY_LINE_END &&
                            std::memchr(data + part.begin, '\r', chars) != nullptr;
        // A part before the last ends right after a line end, which starts no other line there.
        const bool isLast = index + 1 == ahead->parts.size();
        EncipheredLines reader(data, part.begin, part.end, isLast ? ends : LineEnds::ANY_LINE_END,
                               crEnds, key, {});
        // The usual line: 24 characters and a line end.
        out.reserve(chars / 25 + 1);
        readAll(reader);
    }
    ahead->isDone[index].store(true, std::memory_order_release);
}

// A worker's share: the parts no one has taken, until none is left or the walk is over.
void EncipheredLines::DecipherParts() {
    while (!ahead->isStopped.load(std::memory_order_relaxed)) {
        const size_t part = ahead->nextPart.fetch_add(1, std::memory_order_relaxed);
        if (part >= ahead->parts.size()) return;
        DecipherPart(part);
    }
}

void EncipheredLines::Walk(const std::function<void()>& walk) {
    if (!ahead) {
        walk();
        return;
    }
    // Tasks on thread 0 run on this thread, one after another: the first of them walks. Should
    // the workers take every task first, the walk follows the deciphering.
    bool isWalked = false;
    RenderWorkers::Run(ahead->threads, ahead->threads, [&](int, int thread) {
        if (thread == 0 && !isWalked) {
            isWalked = true;
            walk();
            ahead->isStopped.store(true, std::memory_order_relaxed);
        } else {
            DecipherParts();
        }
    });
    if (!isWalked) walk();
}

// The next part, deciphered here when no thread has taken it, numbered on from the parts before.
bool EncipheredLines::FillFromAhead() {
    while (ahead->handedOut < ahead->parts.size()) {
        const size_t index = ahead->handedOut++;
        // The parts before are handed out, so taken: the next one free is this one or later.
        size_t free = index;
        if (ahead->nextPart.compare_exchange_strong(free, index + 1, std::memory_order_relaxed)) {
            DecipherPart(index);
        } else {
            while (!ahead->isDone[index].load(std::memory_order_acquire))
                std::this_thread::yield();
        }
        std::vector<Line>& part = ahead->lines[index];
        for (Line& line : part)
            line.index += ahead->firstIndex;
        ahead->firstIndex += part.size();
        if (part.empty()) continue;
        lines = part.data();
        batchSize = part.size();
        batchAt = 0;
        return true;
    }
    return false;
}

// The next stored line, cut and decoded from Base64 in one walk: its whole data quanta and
// final padded quantum are decoded as they are met (a line end is never data, so that run
// stops within the line), and only what follows is scanned for the line end and decoded on.
// Writes the decoded bytes at writeAt; false after the last line.
// `ENDS` is `ends`; `CR_ENDS`: a carriage return ends a line.
template <EncipheredLines::LineEnds ENDS, bool CR_ENDS>
[[gnu::always_inline]] inline bool EncipheredLines::CutAndDecode(Line& line) {
    char* begin = nullptr;
    // How far this line may reach; its end is looked for when that is not known.
    size_t reach = 0;
    constexpr bool isGiven = ENDS == LineEnds::GIVEN;
    if constexpr (isGiven) {
        if (givenAt == given.size()) return false;
        begin = data + given[givenAt].offset;
        reach = given[givenAt].size;
        ++givenAt;
    } else {
        if (isCut) return false;
        if (ENDS == LineEnds::ANY_LINE_END && readAt >= size) return false;
        begin = data + readAt;
        reach = size - readAt;
    }
    uint8_t* const out = reinterpret_cast<uint8_t*>(data) + writeAt;
    constexpr bool crEnds = CR_ENDS;
    // The usual line: one block, its 24 characters right before the line end.
    constexpr size_t ONE_BLOCK = 24;
    if (reach >= ONE_BLOCK &&
        (reach == ONE_BLOCK ||
         (!isGiven && (begin[ONE_BLOCK] == '\n' || (crEnds && begin[ONE_BLOCK] == '\r')))) &&
        Base64::DecodeSixteen(begin, out)) {
        if (!isGiven) MoveToNextLine(ONE_BLOCK);
        line = {nextIndex++, Fault::NONE, false,
                std::string_view(reinterpret_cast<const char*>(out), Aes256Ecb::BLOCK_SIZE)};
        writeAt += Aes256Ecb::BLOCK_SIZE;
        return true;
    }
    const Base64::Lead lead = Base64::DecodeLeadInPlace(begin, reach, out);
    size_t length = reach;
    if (!isGiven) {
        size_t end = lead.taken;
        while (end < reach && begin[end] != '\n' && !(crEnds && begin[end] == '\r'))
            ++end;
        length = end;
        MoveToNextLine(end);
    }
    line = {nextIndex++, Fault::NONE, length == 0, {}};
    if (length == 0) return true;
    size_t decoded = lead.size;
    if (lead.taken < length) {
        // After padding only white space may follow, which decodes to nothing.
        size_t tail = 0;
        if (!Base64::DecodeInPlace(begin + lead.taken, length - lead.taken, out + decoded, tail) ||
            (lead.isPadded && tail != 0)) {
            line.fault = Fault::NOT_BASE64;
            return true;
        }
        decoded += tail;
    }
    if (decoded == 0 || decoded % Aes256Ecb::BLOCK_SIZE != 0) {
        // Only whole blocks go on to the cipher, so the blocks of later lines stay aligned.
        line.fault = Fault::NOT_CIPHER;
    } else {
        line.text = std::string_view(reinterpret_cast<const char*>(out), decoded);
        writeAt += decoded;
    }
    return true;
}

// Past the line end `length` characters after readAt.
[[gnu::always_inline]] inline void EncipheredLines::MoveToNextLine(size_t length) {
    const size_t lineEnd = readAt + length;
    if (lineEnd == size) {
        isCut = true;
    } else {
        const bool pair = data[lineEnd] == '\r' && lineEnd + 1 < size && data[lineEnd + 1] == '\n';
        readAt = lineEnd + (pair ? 2 : 1);
    }
}

template <EncipheredLines::LineEnds ENDS, bool CR_ENDS>
void EncipheredLines::CutBatch() {
    while (batchSize < BATCH && CutAndDecode<ENDS, CR_ENDS>(batch[batchSize]))
        ++batchSize;
}

[[gnu::noinline]] bool EncipheredLines::Fill() {
    if (ahead) return FillFromAhead();
    batchAt = 0;
    batchSize = 0;
    uint8_t* const bytes = reinterpret_cast<uint8_t*>(data);
    const size_t blocksStart = writeAt;
    if (ends == LineEnds::GIVEN)
        CutBatch<LineEnds::GIVEN, false>();
    else if (ends == LineEnds::LINE_FEEDS)
        CutBatch<LineEnds::LINE_FEEDS, false>();
    else if (hasCarriageReturn)
        CutBatch<LineEnds::ANY_LINE_END, true>();
    else
        CutBatch<LineEnds::ANY_LINE_END, false>();
    const bool deciphered =
        writeAt == blocksStart ||
        Aes256Ecb::DecryptBlocks(key, std::span(bytes + blocksStart, writeAt - blocksStart));
    for (size_t k = 0; k < batchSize; ++k) {
        Line& line = batch[k];
        if (line.text.empty()) continue;
        size_t plain = 0;
        const auto* blocks = reinterpret_cast<const uint8_t*>(line.text.data());
        if (!deciphered || !Aes256Ecb::UnpaddedSize(std::span(blocks, line.text.size()), plain)) {
            line.fault = Fault::NOT_CIPHER;
            line.text = {};
        } else {
            line.text = line.text.substr(0, plain);
        }
    }
    return batchSize > 0;
}

}  // namespace engine
