// Any bytes through the .inv reader, then Calculate as opening a file runs it. What
// the reader accepts must survive: the sheet stays in shape, the total stays within
// the amounts' range, and the file written from it reads back to the same sheet.
#include "core/Cell.h"
#include "core/SharedState.h"
#include "invest/engine/InvFile.h"
#include "invest/engine/InvSheet.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "fuzz_invfile: %s\n", what);
    std::abort();
}

// One state for the whole run: building the other shared tables for every input
// would cost more than the reading itself.
SharedState& state()
{
    static SharedState s;
    return s;
}

void checkShape(const SharedState& s)
{
    if (s.InvData.rows() != InvSheet::TableRows || s.InvData.cols() != InvSheet::TableCols)
        fail("InvData has the wrong shape");
    if (s.InvRows < 0 || s.InvRows > InvSheet::SheetRows)
        fail("InvRows outside the sheet");
    for (int r = 0; r < InvSheet::TableRows; ++r) {
        const bool sheetRow = r >= 1 && r <= s.InvRows;
        for (int c = 0; c < InvSheet::TableCols; ++c)
            if (!sheetRow && !s.InvData.at(r, c).isEmpty())
                fail("a cell outside the calculated rows is filled");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    std::optional<InvFile::Sheet> sheet = InvFile::read(bytes);
    if (!sheet)
        return 0;
    SharedState& s = state();
    s.InvRows = sheet->InvRows;
    s.InvData = std::move(sheet->InvData);
    const InvSheet::Fixed4 total = InvSheet::Recalc(s);
    checkShape(s);
    const InvSheet::Fixed4 bound = static_cast<InvSheet::Fixed4>(InvSheet::AmountLimit) * InvSheet::FixedScale
        * InvSheet::SheetRows;
    if (total <= -bound || total >= bound)
        fail("the total left the range of 105 amounts");
    InvSheet::ShowSheet(s, total);

    const QByteArray written = InvFile::write(s);
    std::optional<InvFile::Sheet> again = InvFile::read(written);
    if (!again)
        fail("a file the writer produced does not read back");
    if (again->InvRows != s.InvRows)
        fail("the row count changed on the way through the writer");
    for (int r = 1; r <= InvSheet::SheetRows; ++r) {
        const Cell& before = s.InvData.at(r, 0);
        const Cell& after = again->InvData.at(r, 0);
        // Double quotes and line ends cannot be stored in a text.
        if (before.kind() == Cell::Kind::Text
            && (before.asText().contains(u'"') || before.asText().contains(u'\n') || before.asText().contains(u'\r')))
            continue;
        if (cellText(before) != cellText(after))
            fail("a description changed on the way through the writer");
        if (numericValue(s.InvData.at(r, 1)) != numericValue(again->InvData.at(r, 1))
            && s.InvData.at(r, 1).kind() != Cell::Kind::Text)
            fail("an amount changed on the way through the writer");
    }
    static SharedState reread;
    reread.InvRows = again->InvRows;
    reread.InvData = std::move(again->InvData);
    if (InvFile::write(reread) != written)
        fail("writing a written sheet again gives other bytes");
    return 0;
}
