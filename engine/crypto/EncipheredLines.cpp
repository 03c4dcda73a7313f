#include "engine/crypto/EncipheredLines.h"

#include <cstring>

#include "engine/crypto/Aes256Ecb.h"
#include "engine/crypto/Base64.h"

namespace engine {

EncipheredLines::EncipheredLines(std::span<char> text, LineEnds ends, std::span<const uint8_t> key,
                                 std::span<const Extent> given)
    : data(text.data()), size(text.size()), ends(ends), key(key), given(given) {
    hasCarriageReturn = ends == LineEnds::ANY_LINE_END && std::memchr(data, '\r', size) != nullptr;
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
