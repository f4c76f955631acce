// Any bytes through the .Lto reader. Whatever the reader accepts must survive the
// writer: the written file reads back in the current layout, and writing that
// again gives the same bytes (a save must never produce a file we cannot load).
#include "core/DrawFile.h"
#include "core/SharedState.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

bool hasQuote(const DrawDatabase& db)
{
    if (db.DbTitle.contains(QLatin1Char('"')))
        return true;
    const auto quoted = [](const CellTable& t, int rows, int cols) {
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                if (t.at(r, c).kind() == Cell::Kind::Text && t.at(r, c).asText().contains(QLatin1Char('"')))
                    return true;
        return false;
    };
    return quoted(db.DrawData, db.DrawData.rows(), db.DrawData.cols())
        || quoted(db.DbSetup, db.DbSetup.rows(), db.DbSetup.cols());
}

bool same(const DrawDatabase& a, const DrawDatabase& b)
{
    return a.NumRecs == b.NumRecs && a.NumCols == b.NumCols && a.HighNum == b.HighNum
        && a.DbTitle == b.DbTitle && a.DrawData == b.DrawData && a.DbSetup == b.DbSetup;
}

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "fuzz_drawfile: %s\n", what);
    std::abort();
}

void checkShape(const DrawDatabase& db)
{
    if (db.DrawData.rows() != Limits::DrawRows || db.DrawData.cols() != Limits::DrawCols)
        fail("DrawData has the wrong shape");
    if (db.DbSetup.rows() != Limits::SetupRows || db.DbSetup.cols() != Limits::SetupCols)
        fail("DbSetup has the wrong shape");
    if (db.NumRecs < 0 || db.NumRecs > Limits::MaxLoadedRecords)
        fail("NumRecs outside the table");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const DrawFile::ReadResult first = DrawFile::read(bytes);
    checkShape(first.database);
    if (first.layout == DrawFile::Layout::Unreadable) {
        if (first.database.NumRecs != 0)
            fail("an unreadable file left records behind");
        return 0;
    }
    if (hasQuote(first.database))
        return 0; // a text with a double quote cannot be stored: a known limit of the format

    const QByteArray written = DrawFile::write(first.database);
    const DrawFile::ReadResult second = DrawFile::read(written);
    if (second.layout != DrawFile::Layout::Current)
        fail("a file the writer produced does not read back in the current layout");
    checkShape(second.database);
    if (second.database.NumRecs != first.database.NumRecs || second.database.NumCols != first.database.NumCols
        || second.database.HighNum != first.database.HighNum || second.database.DbTitle != first.database.DbTitle)
        fail("the header changed on the way through the writer");
    if (DrawFile::write(second.database) != written)
        fail("writing a written file again gives other bytes");
    const DrawFile::ReadResult third = DrawFile::read(written);
    if (!same(third.database, second.database))
        fail("reading the same bytes twice gives two databases");
    return 0;
}
