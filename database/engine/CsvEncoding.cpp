/*
 * Turns the raw bytes of a sheet into UTF-8 and guesses which character splits its fields. Both
 * entry points first ask the same UTF-16 test, so conversion and delimiter detection agree on the
 * encoding. Detection then counts each candidate per line outside quotes and picks the one whose
 * count repeats on the most lines.
 */
#include "database/engine/CsvEncoding.h"

#include "database/engine/CsvImport.h"
#include "database/engine/CsvTokens.h"

#include <QString>
#include <QStringDecoder>

#include <algorithm>
#include <array>

namespace CsvImport {

namespace Encoding {

// Without a byte order mark, the zero bytes decide: ASCII characters in UTF-16 have a zero high
// byte, which comes second in little endian and first in big endian.
Utf16 utf16Order(QByteArrayView bytes)
{
    if (bytes.startsWith("\xFF\xFE"))
        return Utf16::LittleEndian;
    if (bytes.startsWith("\xFE\xFF"))
        return Utf16::BigEndian;
    const qsizetype pairs = std::min<qsizetype>(bytes.size(), 4096) / 2;
    qsizetype zeroFirst = 0;
    qsizetype zeroSecond = 0;
    for (qsizetype i = 0; i < pairs; ++i) {
        zeroFirst += bytes[2 * i] == 0;
        zeroSecond += bytes[2 * i + 1] == 0;
    }
    // For a full sample of 2048 pairs, one side needs at least 1844 zeros and the other at most
    // 20.
    const auto mostly = [pairs](qsizetype zeros) { return zeros * 10 >= pairs * 9; };
    const auto hardly = [pairs](qsizetype zeros) { return zeros * 100 <= pairs; };
    // With no pairs both tests hold for zero counts, and an empty input would pass as little
    // endian.
    if (pairs == 0)
        return Utf16::No;
    if (mostly(zeroSecond) && hardly(zeroFirst))
        return Utf16::LittleEndian;
    if (mostly(zeroFirst) && hardly(zeroSecond))
        return Utf16::BigEndian;
    return Utf16::No;
}

QByteArray utf16ToUtf8(QByteArrayView bytes, Utf16 order)
{
    QStringDecoder decoder(order == Utf16::LittleEndian ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
    return QString(decoder.decode(bytes)).toUtf8();
}

// Bytes not taken for UTF-16 come back unchanged, a UTF-8 byte order mark included.
QByteArray asUtf8(const QByteArray& bytes)
{
    const Utf16 order = utf16Order(bytes);
    return order == Utf16::No ? bytes : utf16ToUtf8(bytes, order);
}

} // namespace Encoding

Delimiter detectDelimiter(QByteArrayView bytes)
{
    if (const Encoding::Utf16 order = Encoding::utf16Order(bytes); order != Encoding::Utf16::No) {
        // The first lines are all it looks at.
        constexpr qsizetype Enough = 1 << 20;
        // The cut is rounded down to an even length so that no two-byte unit is split.
        return detectDelimiter(
            Encoding::utf16ToUtf8(bytes.first(std::min(bytes.size(), Enough) & ~qsizetype(1)), order));
    }
    constexpr int Lines = 50;
    const char candidates[3] = {',', ';', '\t'};
    std::array<std::array<int, Lines>, 3> counts{};
    int lines = 0;
    qsizetype pos = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    bool quoted = false;
    bool any = false;
    while (pos < bytes.size() && lines < Lines) {
        const char c = bytes[pos++];
        // A doubled quote inside a quoted field toggles twice and leaves the state as it was.
        if (c == '"')
            quoted = !quoted;
        else if (c == '\r' || c == '\n') {
            if (c == '\r' && pos < bytes.size() && bytes[pos] == '\n')
                ++pos;
            // An unclosed quote thus spoils the counts of its own line only.
            quoted = false;
            if (any)
                ++lines;
            any = false;
        } else {
            any = any || !Tokens::isBlank(c);
            if (!quoted)
                for (int k = 0; k < 3; ++k)
                    if (c == candidates[k])
                        ++counts[static_cast<std::size_t>(k)][static_cast<std::size_t>(lines)];
        }
    }
    // The last line may lack a line break.
    if (any && lines < Lines)
        ++lines;

    Delimiter best = Delimiter::Blanks;
    int bestLines = 0;
    int bestCount = 0;
    for (int k = 0; k < 3; ++k) {
        // The count most lines share, and how many share it.
        const auto& per = counts[static_cast<std::size_t>(k)];
        int modeCount = 0;
        int modeLines = 0;
        for (int i = 0; i < lines; ++i) {
            const int c = per[static_cast<std::size_t>(i)];
            if (c == 0)
                continue;
            int same = 0;
            for (int j = 0; j < lines; ++j)
                same += per[static_cast<std::size_t>(j)] == c;
            // Counts of 5, 5, 5 and 1 give 5, shared by three lines; on a tie the larger count
            // wins.
            if (same > modeLines || (same == modeLines && c > modeCount)) {
                modeLines = same;
                modeCount = c;
            }
        }
        // On a full tie the earlier candidate stays; if none occurs outside quotes, the answer
        // remains Blanks.
        if (modeLines > bestLines || (modeLines == bestLines && modeLines > 0 && modeCount > bestCount)) {
            bestLines = modeLines;
            bestCount = modeCount;
            best = k == 0 ? Delimiter::Comma : k == 1 ? Delimiter::Semicolon : Delimiter::Tab;
        }
    }
    return best;
}

} // namespace CsvImport
