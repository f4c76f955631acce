/*
 * Feeds whole lottery history files, from fixtures or built in memory, to the CSV reader and
 * compares the layout it finds and the draws it keeps. Most tests hand raw bytes to read(), which
 * fills an Options and returns a Result; others go step by step through detectDelimiter, a Sheet,
 * detect and read with those options. The helpers at the top turn an Options or a Result into one
 * string or list, so a single comparison covers it. They compare nothing themselves, because a
 * failing QCOMPARE only returns from the function it stands in.
 */
#include "core/FieldFormat.h"
#include "core/SharedState.h"
#include "database/engine/CsvImport.h"

#include "Fixtures.h"

#include <QStringEncoder>
#include <QTest>

using namespace CsvImport;

namespace {

using Fixtures::historyFile;

// Records count from 1. In a record's row, column 0 holds the record number, column 1 the date,
// and the drawn numbers start at column 2. NumCols covers all of these, so six picks give NumCols
// 8 and the loop reads columns 2 to 7.
QList<int> numbersOf(const DrawDatabase& db, int r)
{
    QList<int> out;
    for (int c = 2; c < db.NumCols; ++c)
        out << int(numericValue(db.DrawData.at(r, c)));
    return out;
}

QDate dateOf(const DrawDatabase& db, int r)
{
    return db.DrawData.at(r, 1).asDate();
}

// Sunday .. Saturday as a text of seven flags, e.g. "0001001" for Wednesday and Saturday.
QString daysOf(const Options& o)
{
    QString s;
    for (bool d : o.drawDays)
        s += d ? u'1' : u'0';
    return s;
}

// Names of the columns whose numbers make up a draw, in file order. One name can stand for several
// numbers, as when a single column holds the whole draw.
QStringList included(const Options& o)
{
    QStringList names;
    for (const Column& c : o.columns)
        if (c.include)
            names << c.name;
    return names;
}

// One letter a column: d date, m main numbers, b bonus, n draw number, o other, x extra.
QString kindsOf(const Options& o)
{
    QString s;
    for (const Column& c : o.columns) {
        // There is no default case: a kind added to ColumnKind without a letter here would leave
        // the string shorter than the column count, and the later letters would shift to the left.
        switch (c.kind) {
        case ColumnKind::Date: s += u'd'; break;
        case ColumnKind::Main: s += u'm'; break;
        case ColumnKind::Bonus: s += u'b'; break;
        case ColumnKind::DrawNumber: s += u'n'; break;
        case ColumnKind::Other: s += u'o'; break;
        case ColumnKind::Extra: s += u'x'; break;
        }
    }
    return s;
}

// The log as describe() words it, so the tests below pin the exact text of the messages together
// with their order and line numbers.
QStringList logOf(const Result& r)
{
    QStringList lines;
    for (const LogEntry& e : r.log)
        lines << describe(e);
    return lines;
}

// n weekly draws from 2000-01-01 on, newest first, six numbers each.
QByteArray weekly(int n)
{
    QByteArray out = "Date,N1,N2,N3,N4,N5,N6\n";
    // Counts down so that the newest date comes first, which makes the reader turn the order
    // round.
    for (int i = n - 1; i >= 0; --i) {
        out += QDate(2000, 1, 1).addDays(7 * i).toString(QStringLiteral("yyyy-MM-dd")).toLatin1();
        // The offsets k * 8 run from 0 to 40, below 49, so the six numbers of a row never repeat.
        // For i = 0 they are 1, 9, 17, 25, 33, 41; for i = 1 they are 8, 16, 24, 32, 40, 48.
        for (int k = 0; k < 6; ++k)
            out += ',' + QByteArray::number((i * 7 + k * 8) % 49 + 1);
        out += '\n';
    }
    return out;
}

} // namespace

// Qt Test runs the private slots as tests, in the order declared. A slot ending in _data is not a
// test: it fills the table for the slot of the same name without the ending, which then runs once
// a row.
class TestCsvImport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void publishedShapes_data();
    void publishedShapes();
    void whatAHeaderNameSays_data();
    void whatAHeaderNameSays();
    void lowLastPlacesOfNumbersSortedDown();
    void badRowsAreListed();
    void newestTwoThousandKept();
    void repeatedDatesKeptOnce();
    void aHugeFileIsReadToItsEnd();
    void newestDrawsOfAHugeOldestFirstFile();
    void utf16_data();
    void utf16();
    void sameDrawsWhateverTheSeparators_data();
    void sameDrawsWhateverTheSeparators();
    void dateForms_data();
    void dateForms();
    void malformedDatesRefused_data();
    void malformedDatesRefused();
    void daysAsTheCalendarHasThem_data();
    void daysAsTheCalendarHasThem();
    void choicesCanBeChanged();
    void openingReadsAsReadingAgain_data();
    void openingReadsAsReadingAgain();
    void quotedFields();
    void fieldValuesAsTheirText_data();
    void fieldValuesAsTheirText();
    void nothingReadable_data();
    void nothingReadable();
};

// The type given to addColumn must be the one the test names in QFETCH, which is checked only at
// run time. The enums go in as int here, so the test casts its side to int as well. Values in a
// row must follow the order of the columns.
void TestCsvImport::publishedShapes_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("delimiter");
    QTest::addColumn<bool>("header");
    QTest::addColumn<int>("dateForm");
    QTest::addColumn<QString>("kinds");
    QTest::addColumn<QStringList>("numberColumns");
    QTest::addColumn<int>("picks");
    QTest::addColumn<int>("high");
    QTest::addColumn<QString>("days");
    QTest::addColumn<QDate>("firstDate");
    QTest::addColumn<QList<int>>("firstNumbers");
    QTest::addColumn<QDate>("lastDate");
    QTest::addColumn<int>("rejected"); // rows that are no draw, after the draws

    // Ten columns give ten letters: n, d, six m, b, o. The bonus is recognised but not included,
    // so picks stays 6. The days "0001001" are Wednesday and Saturday, which fits the first and
    // last dates, 3 January 2024 (a Wednesday) and 13 January (a Saturday).
    QTest::newRow("a column each, bonus, draw number, jackpot")
        << historyFile("columns-bonus-drawno.csv") << int(Delimiter::Comma) << true << int(DateForm::DayMonthYear)
        << "ndmmmmmmbo" << QStringList{"N1", "N2", "N3", "N4", "N5", "N6"} << 6 << 49 << "0001001" << QDate(2024, 1, 3)
        << QList<int>{3, 11, 19, 27, 35, 48} << QDate(2024, 1, 13) << 0;
    // One main column carries the whole draw, so there is a single included name but six picks:
    // the number of included columns and the number of picks need not agree.
    QTest::newRow("all numbers in one column, then a bonus")
        << historyFile("one-column-blanks.csv") << int(Delimiter::Comma) << true << int(DateForm::Iso) << "dmb"
        << QStringList{"Winning Numbers"} << 6 << 47 << "0010010" << QDate(2024, 1, 2)
        << QList<int>{4, 13, 21, 30, 38, 45} << QDate(2024, 1, 12) << 0;
    // With no header line the columns are named by position, counted from 1. The date is the first
    // column, so the numbers run from "Column 2" to "Column 7".
    QTest::newRow("semicolons, d.M.yyyy, no header, sorted numbers then a bonus")
        << historyFile("semicolons-dmy.txt") << int(Delimiter::Semicolon) << false << int(DateForm::DayMonthYear)
        << "dmmmmmmb" << QStringList{"Column 2", "Column 3", "Column 4", "Column 5", "Column 6", "Column 7"} << 6 << 49
        << "0000001" << QDate(2023, 12, 30) << QList<int>{3, 10, 21, 26, 39, 43} << QDate(2024, 1, 27) << 0;
    QTest::newRow("US M/d/yyyy, five numbers, extra ball and multiplier")
        << historyFile("us-mdy.csv") << int(Delimiter::Comma) << true << int(DateForm::MonthDayYear) << "dmmmmmbo"
        << QStringList{"N1", "N2", "N3", "N4", "N5"} << 5 << 60 << "0010001" << QDate(2023, 12, 30)
        << QList<int>{4, 18, 27, 33, 55} << QDate(2024, 1, 9) << 0;
    QTest::newRow("a sequence number of zeros before the date")
        << historyFile("sequence-zeros.csv") << int(Delimiter::Comma) << true << int(DateForm::MonthDayYear)
        << "onodmmmmmmb" << QStringList{"NUMBER DRAWN 1", "NUMBER DRAWN 2", "NUMBER DRAWN 3",
                                        "NUMBER DRAWN 4", "NUMBER DRAWN 5", "NUMBER DRAWN 6"}
        << 6 << 49 << "0001001" << QDate(2024, 1, 3) << QList<int>{2, 14, 22, 28, 36, 42} << QDate(2024, 1, 27) << 0;
    // The numbers are expected in the order drawn, 17, 5, 42 and so on: reading does not sort
    // them. The last column is x (extra), not b (bonus).
    QTest::newRow("drawn order, then a Superzahl of 0..9")
        << historyFile("z1-superzahl.csv") << int(Delimiter::Semicolon) << true << int(DateForm::DayMonthYear)
        << "dmmmmmmx" << QStringList{"Z1", "Z2", "Z3", "Z4", "Z5", "Z6"} << 6 << 49 << "0001001" << QDate(2024, 1, 3)
        << QList<int>{17, 5, 42, 29, 11, 36} << QDate(2024, 2, 3) << 0;
    // The table of prizes below the draws is read as rows too. Its 11 rows are no draws, so they
    // must turn up as rejected and in the log without upsetting the layout found from the draws
    // above.
    QTest::newRow("a numero chance of 1..10, winner counts, prizes, then a prize table")
        << historyFile("boule-chance.csv") << int(Delimiter::Semicolon) << true << int(DateForm::DayMonthYear)
        << "nodmmmmmxoooooo" << QStringList{"boule_1", "boule_2", "boule_3", "boule_4", "boule_5"} << 5 << 49
        << "0101001" << QDate(2024, 1, 1) << QList<int>{46, 5, 37, 4, 40} << QDate(2024, 1, 27) << 11;
}

void TestCsvImport::publishedShapes()
{
    QFETCH(QByteArray, file);
    QFETCH(int, delimiter);
    QFETCH(bool, header);
    QFETCH(int, dateForm);
    QFETCH(QString, kinds);
    QFETCH(QStringList, numberColumns);
    QFETCH(int, picks);
    QFETCH(int, high);
    QFETCH(QString, days);
    QFETCH(QDate, firstDate);
    QFETCH(QList<int>, firstNumbers);
    QFETCH(QDate, lastDate);
    QFETCH(int, rejected);

    Options o;
    const Result r = read(file, &o);
    QCOMPARE(int(o.delimiter), delimiter);
    QCOMPARE(o.header, header);
    QCOMPARE(int(o.dateForm), dateForm);
    // Holds for all the shapes here, including the day-first and month-first ones: some date in
    // the column must have a day above 12, as 30 December 2023 does, to tell the day from the
    // month.
    QVERIFY(o.dayOrderSettled);
    QCOMPARE(kindsOf(o), kinds);
    QCOMPARE(included(o), numberColumns);
    QCOMPARE(o.picks, picks);
    QCOMPARE(o.highNum, high);
    QCOMPARE(daysOf(o), days);

    QCOMPARE(r.rejected, rejected);
    QCOMPARE(r.log.size(), rejected);
    // Since the rows add up from kept and rejected alone, none of these files may lose a row to a
    // repeated date or to the limit on records.
    QCOMPARE(r.rowsRead, r.kept() + rejected);
    const DrawDatabase& db = r.database;
    if (rejected > 0)
        QVERIFY(r.log.first().line > r.database.NumRecs + 1);
    QCOMPARE(db.NumCols, qint16(picks + 2));
    QCOMPARE(db.HighNum, qint16(high));
    QCOMPARE(dateOf(db, 1), firstDate);
    QCOMPARE(numbersOf(db, 1), firstNumbers);
    QCOMPARE(dateOf(db, db.NumRecs), lastDate);
    // Whatever order the file has, the records must be numbered from 1 without a gap, with dates
    // that strictly rise. The strict comparison also rules out two records of one date.
    for (int rec = 1; rec <= db.NumRecs; ++rec) {
        QCOMPARE(db.DrawData.at(rec, 0), Cell::integer(qint16(rec)));
        if (rec > 1)
            QVERIFY(dateOf(db, rec - 1) < dateOf(db, rec));
        // The columns the lottery does not use hold 0, as after loading a .Lto file.
        for (int c = db.NumCols; c < Limits::DrawCols; ++c)
            QCOMPARE(db.DrawData.at(rec, c), Cell::number(0));
    }
    // Setup rows 1 to 7 stand for Sunday to Saturday and hold their own number where there is a
    // draw on that day, otherwise 0. For "0001001" rows 4 and 7 hold 4 and 7. The string counts
    // from 0, hence d - 1.
    for (int d = 1; d <= 7; ++d)
        QCOMPARE(db.DbSetup.at(d, 1), Cell::integer(qint16(days[d - 1] == u'1' ? d : 0)));
}

// The fourth column holds what could pass for drawn numbers: only its name tells.
void TestCsvImport::whatAHeaderNameSays_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("numbers");
    QTest::newRow("N4") << "N4" << true;
    QTest::newRow("Ball 4") << "Ball 4" << true;
    QTest::newRow("NUMBER DRAWN 4") << "NUMBER DRAWN 4" << true;
    QTest::newRow("boule_4") << "boule_4" << true;
    QTest::newRow("numéro 4") << "Numéro 4" << true;
    QTest::newRow("no name to go by") << "x" << true;
    QTest::newRow("a count of winners") << "nombre_de_gagnant_au_rang1" << false;
    QTest::newRow("a prize") << "rapport_du_rang1" << false;
    QTest::newRow("winners of a class") << "Anzahl Gewinner Kl. 1" << false;
    QTest::newRow("a prize of a class") << "Quote Kl. 2" << false;
    QTest::newRow("winners, English") << "Division 1 Winners" << false;
}

void TestCsvImport::whatAHeaderNameSays()
{
    QFETCH(QString, name);
    QFETCH(bool, numbers);
    // The fourth value differs from the other three in its own row and lies well within the range
    // of a lottery, so its values give no reason to leave the column out. All six rows therefore
    // stay valid whether it is counted or not, and only picks changes, between 4 and 3.
    const QByteArray file = "Date,N1,N2,N3," + name.toUtf8()
                            + "\n2024-01-03,1,7,9,5\n2024-01-06,2,3,10,38\n2024-01-10,4,8,12,17\n"
                              "2024-01-13,6,11,14,44\n2024-01-17,3,5,15,29\n2024-01-20,2,9,13,11\n";
    Options o;
    const Result r = read(file, &o);
    // Looking the name up in the detected columns also shows that it comes back from its UTF-8
    // bytes unchanged, as "Numéro 4" needs.
    QCOMPARE(included(o).contains(name), numbers);
    QCOMPARE(o.picks, numbers ? 4 : 3);
    QCOMPARE(r.kept(), 6);
}

// Numbers sorted from the highest down end in small numbers by their order alone: no
// second drum there, though the last place keeps far below the first.
void TestCsvImport::lowLastPlacesOfNumbersSortedDown()
{
    QByteArray file;
    for (int i = 0; i < 12; ++i) {
        QList<int> numbers;
        // Multiples of 11 up to 55 leave six different remainders by 49 (0, 11, 22, 33, 44, 6), so
        // no draw repeats a number. For i = 0 the sorted row is 45, 34, 23, 12, 7, 1.
        for (int k = 0; k < 6; ++k)
            numbers << (i * 7 + k * 11) % 49 + 1;
        std::sort(numbers.begin(), numbers.end(), std::greater<>());
        file += QDate(2024, 1, 3).addDays(7 * i).toString(QStringLiteral("yyyy-MM-dd")).toLatin1();
        for (int n : numbers)
            file += ';' + QByteArray::number(n);
        file += '\n';
    }
    Options o;
    const Result r = read(file, &o);
    // An m in the last place is the point: a b or an x there would mean that the low final numbers
    // had been taken for a ball of their own, and a draw would have five numbers.
    QCOMPARE(kindsOf(o), QStringLiteral("dmmmmmm"));
    QCOMPARE(r.kept(), 12);
}

void TestCsvImport::badRowsAreListed()
{
    const Result r = read(historyFile("bad-rows.csv"));
    // One line for each way a row can fail, in file order. A repeated date is logged like the
    // others but counted apart: 8 kept, 6 rejected and 1 repeated make the 15 rows read.
    QCOMPARE(logOf(r), (QStringList{
                           "Line 4: no date",
                           "Line 5: unreadable date \"2024-02-30\"",
                           "Line 6: \"x\" is not a number",
                           "Line 7: 5 numbers where a draw has 6",
                           "Line 8: number 61 is out of range 1..49",
                           "Line 9: number 5 is repeated in the draw",
                           "Line 10: same date as line 2, kept once",
                       }));
    QCOMPARE(r.rowsRead, 15);
    QCOMPARE(r.rejected, 6);
    QCOMPARE(r.repeatedDates, 1);
    QCOMPARE(r.kept(), 8);
    QCOMPARE(r.database.HighNum, qint16(49));
    QCOMPARE(numbersOf(r.database, 1), (QList<int>{3, 11, 19, 27, 35, 48}));
    QCOMPARE(dateOf(r.database, 3), QDate(2024, 1, 24));
}

void TestCsvImport::newestTwoThousandKept()
{
    const Result r = read(weekly(5000));
    QCOMPARE(r.rowsRead, 5000);
    QCOMPARE(r.kept(), 2000);
    QCOMPARE(r.leftOut, 3000);
    QVERIFY(r.log.isEmpty());
    // Weeks 0 to 2999 are the 3000 left out, so record 1 is week 3000 and record 2000 is week
    // 4999. Being left out is not an error, which is why the log stays empty.
    QCOMPARE(dateOf(r.database, 1), QDate(2000, 1, 1).addDays(7 * 3000));
    QCOMPARE(dateOf(r.database, 2000), QDate(2000, 1, 1).addDays(7 * 4999));
    QCOMPARE(r.database.DrawData.at(2000, 0), Cell::integer(2000));
    QVERIFY(r.database.DrawData.at(2001, 1).isEmpty());
}

// The row earlier in the file stays, wherever the sort puts it.
void TestCsvImport::repeatedDatesKeptOnce()
{
    const Result r = read("Date,N1,N2,N3\n"
                          "2024-01-10,7,8,9\n"
                          "2024-01-03,1,2,3\n"
                          "2024-01-10,4,5,6\n"
                          "2024-01-10,7,8,9\n");
    QCOMPARE(r.kept(), 2);
    QCOMPARE(numbersOf(r.database, 2), (QList<int>{7, 8, 9}));
    QCOMPARE(logOf(r), (QStringList{"Line 4: same date as line 2, kept once", "Line 5: same date as line 2, kept once"}));
}

// A file of something else, or a history gone wrong, must neither exhaust the memory
// nor hide what was left: every row is read and counted where the log stops.
void TestCsvImport::aHugeFileIsReadToItsEnd()
{
    QByteArray file;
    // Two draws that alternate, as numbers change from draw to draw.
    const QByteArray rows[2] = {"2024-01-03,1,2\n", "2024-01-03,5,9\n"};
    // Both rows are 15 bytes long, so the size of one serves for all. The three rows over MaxRows
    // make the file longer than a Sheet holds.
    file.reserve(rows[0].size() * (MaxRows + 3));
    for (int i = 0; i < MaxRows + 3; ++i)
        file += rows[i % 2];
    const Result r = read(file);
    QCOMPARE(r.rowsRead, MaxRows + 3);
    QCOMPARE(r.kept(), 1);
    QCOMPARE(r.repeatedDates, MaxRows + 2);
    QCOMPARE(r.log.size(), MaxLogEntries);
    // The first row is kept and logs nothing, so entry k of the log belongs to line k + 1. The log
    // holds the first MaxLogEntries messages, while repeatedDates goes on counting to the end.
    QCOMPARE(describe(r.log.last()), QStringLiteral("Line %1: same date as line 1, kept once").arg(MaxLogEntries + 1));
}

// Oldest first, one and a half times the rows a sheet holds: the newest draws are at the
// end, where the lottery also went from 49 to 59 numbers, and a code column stays the
// same throughout.
void TestCsvImport::newestDrawsOfAHugeOldestFirstFile()
{
    constexpr int Rows = MaxRows + MaxRows / 2 + 7;
    constexpr int Wider = 5000; // the last rows, drawn from 59
    // One draw a day keeps the dates distinct. So many days cover thousands of years if MaxRows is
    // large, and an early start leaves room before the year 9999, the last one the reader is
    // tested to take.
    const QDate first(1300, 1, 1);
    QByteArray file = "Draw,Date,Code,N1,N2,N3,N4,N5,N6\n";
    file.reserve(Rows * 40);
    for (int i = 0; i < Rows; ++i) {
        // Only the last rows are drawn from 59. A layout worked out from the start of the file
        // would give 49 as the highest number and turn many of the newest draws away.
        const int high = i < Rows - Wider ? 49 : 59;
        QList<int> numbers;
        for (int k = 0; k < 6; ++k)
            numbers << (i * 7 + k * 8) % high + 1;
        std::sort(numbers.begin(), numbers.end());
        file += QByteArray::number(i + 1) + ',' + first.addDays(i).toString(QStringLiteral("yyyy-MM-dd")).toLatin1()
                + ",7";
        for (int n : numbers)
            file += ',' + QByteArray::number(n);
        file += '\n';
    }

    // What is held to work out the layout stays at its limit, whatever the file's length.
    const Sheet sheet(file, detectDelimiter(file));
    QVERIFY(!sheet.complete());
    QCOMPARE(sheet.rows(), MaxRows);
    // The last row held is the last line of the file: Rows lines of draws after the header end on
    // line Rows + 1. So the sheet has kept the end of the file, not simply its first MaxRows rows.
    QCOMPARE(sheet.line(MaxRows - 1), Rows + 1);

    const Options o = detect(sheet);
    QCOMPARE(kindsOf(o), QStringLiteral("ndommmmmm"));
    QCOMPARE(o.highNum, 59);
    const Result r = read(sheet, o);
    // The sheet holds MaxRows rows, yet reading it counts all the rows of the file. Here rowsRead
    // comes from the file's length and not from sheet.rows().
    QCOMPARE(r.rowsRead, Rows);
    QCOMPARE(r.kept(), Limits::MaxRecords);
    QCOMPARE(r.leftOut, Rows - Limits::MaxRecords);
    QCOMPARE(logOf(r), QStringList());
    QCOMPARE(dateOf(r.database, 1), first.addDays(Rows - Limits::MaxRecords));
    QCOMPARE(dateOf(r.database, Limits::MaxRecords), first.addDays(Rows - 1));
    // The numbers of the last row before sorting are 56, 5, 13, 21, 29, 37. The first remainder is
    // 55, and 55 + 8 = 63 leaves 4 by 59, which gives 5. The 56 is possible only with the wider
    // range.
    QCOMPARE(numbersOf(r.database, Limits::MaxRecords), (QList<int>{5, 13, 21, 29, 37, 56}));
}

// A spreadsheet's "Unicode text": the same draws, rows and line numbers as the UTF-8
// file, and its texts ("Répartition des gains") read back.
void TestCsvImport::utf16_data()
{
    QTest::addColumn<int>("order"); // QStringConverter::Encoding
    QTest::addColumn<bool>("mark");
    QTest::newRow("little-endian, byte-order mark") << int(QStringConverter::Utf16LE) << true;
    QTest::newRow("big-endian, byte-order mark") << int(QStringConverter::Utf16BE) << true;
    QTest::newRow("little-endian, no mark") << int(QStringConverter::Utf16LE) << false;
    QTest::newRow("big-endian, no mark") << int(QStringConverter::Utf16BE) << false;
}

void TestCsvImport::utf16()
{
    QFETCH(int, order);
    QFETCH(bool, mark);
    const QByteArray utf8 = historyFile("boule-chance.csv");
    QStringEncoder encoder(QStringConverter::Encoding(order),
                           mark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
    const QByteArray utf16 = encoder.encode(QString::fromUtf8(utf8));
    // Checks the test's own input: two bytes for each UTF-16 unit, and two more when a byte-order
    // mark was written. Without it, a row meant to have a mark could pass with none.
    QCOMPARE(utf16.size(), 2 * QString::fromUtf8(utf8).size() + (mark ? 2 : 0));

    Options expected;
    Options o;
    const Result want = read(utf8, &expected);
    const Result got = read(utf16, &o);
    QCOMPARE(int(o.delimiter), int(expected.delimiter));
    QCOMPARE(kindsOf(o), kindsOf(expected));
    QCOMPARE(got.rowsRead, want.rowsRead);
    QCOMPARE(got.kept(), 12);
    QVERIFY(got.database.DrawData == want.database.DrawData);
    QCOMPARE(logOf(got), logOf(want));
    QCOMPARE(logOf(got).first(), QStringLiteral("Line 15: no date"));
    const Sheet sheet(utf16, Delimiter::Semicolon);
    QCOMPARE(sheet.line(13), 15);
    QCOMPARE(Fields::decodeText(sheet.field(13, 0)), QStringLiteral("Répartition des gains"));
}

void TestCsvImport::sameDrawsWhateverTheSeparators_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("comma, LF") << QByteArray("Date,A,B,C\n2024-01-03,1,2,3\n2024-01-06,4,5,6\n");
    // The literal is split after the byte-order mark because a hex escape takes in all the hex
    // digits that follow: D and a are hex digits and would become part of \xBF.
    QTest::newRow("CRLF, byte-order mark") << QByteArray("\xEF\xBB\xBF" "Date,A,B,C\r\n2024-01-03,1,2,3\r\n2024-01-06,4,5,6\r\n");
    QTest::newRow("lone CR, no last line end") << QByteArray("Date,A,B,C\r2024-01-03,1,2,3\r2024-01-06,4,5,6");
    QTest::newRow("tab") << QByteArray("Date\tA\tB\tC\n2024-01-03\t1\t2\t3\n2024-01-06\t4\t5\t6\n");
    QTest::newRow("semicolon, blanks around") << QByteArray("Date ; A;B;C\n 2024-01-03 ; 1;2 ;3\n2024-01-06;4;5;6\n");
    QTest::newRow("blanks only") << QByteArray("Date  A B C\n2024-01-03 1  2 3\n  2024-01-06 4 5 6\n");
    QTest::newRow("dashes in one quoted column") << QByteArray("Date,Numbers\n2024-01-03,\"1-2-3\"\n2024-01-06,4-5-6\n");
    QTest::newRow("blank lines between") << QByteArray("Date,A,B,C\n\n2024-01-03,1,2,3\n  \n2024-01-06,4,5,6\n\n");
}

void TestCsvImport::sameDrawsWhateverTheSeparators()
{
    QFETCH(QByteArray, file);
    const Result r = read(file);
    QCOMPARE(logOf(r), QStringList());
    QCOMPARE(r.kept(), 2);
    // Three numbers plus the record number and the date. The count is the same for the row that
    // has all its numbers in one quoted column.
    QCOMPARE(r.database.NumCols, qint16(5));
    QCOMPARE(dateOf(r.database, 1), QDate(2024, 1, 3));
    QCOMPARE(numbersOf(r.database, 1), (QList<int>{1, 2, 3}));
    QCOMPARE(numbersOf(r.database, 2), (QList<int>{4, 5, 6}));
}

void TestCsvImport::dateForms_data()
{
    QTest::addColumn<QByteArray>("dates");
    QTest::addColumn<int>("form");
    QTest::addColumn<bool>("settled");
    QTest::addColumn<QDate>("first");

    QTest::newRow("ISO") << QByteArray("2024-01-03|2024-01-06") << int(DateForm::Iso) << true << QDate(2024, 1, 3);
    QTest::newRow("yyyymmdd") << QByteArray("20240103|20240106") << int(DateForm::Compact) << true << QDate(2024, 1, 3);
    QTest::newRow("d-MMM-yyyy") << QByteArray("3-Jan-2024|06-JAN-2024|13-January-2024") << int(DateForm::MonthName)
                                << true << QDate(2024, 1, 3);
    // 13/1 cannot be month first, since there is no month 13, and so settles 2/1 as 2 January. The
    // next row has the same dates the other way round.
    QTest::newRow("a day above 12 settles day first")
        << QByteArray("2/1/2024|13/1/2024") << int(DateForm::DayMonthYear) << true << QDate(2024, 1, 2);
    QTest::newRow("a day above 12 settles month first")
        << QByteArray("1/2/2024|1/13/2024") << int(DateForm::MonthDayYear) << true << QDate(2024, 1, 2);
    QTest::newRow("late in the column still counts")
        << QByteArray("1/2/2024|2/3/2024|3/4/2024|4/5/2024|5/6/2024|6/7/2024|7/8/2024|8/30/2024")
        << int(DateForm::MonthDayYear) << true << QDate(2024, 1, 2);
    // Both dates read either way. Day first is then the form chosen, and dayOrderSettled stays
    // false to say that it is not proved.
    QTest::newRow("nothing settles it") << QByteArray("2/1/2024|3/1/2024") << int(DateForm::DayMonthYear) << false
                                        << QDate(2024, 1, 2);
    QTest::newRow("with a time of day") << QByteArray("2024-01-03 00:00:00|2024-01-06T20:00")
                                        << int(DateForm::Iso) << true << QDate(2024, 1, 3);
}

void TestCsvImport::dateForms()
{
    QFETCH(QByteArray, dates);
    QFETCH(int, form);
    QFETCH(bool, settled);
    QFETCH(QDate, first);

    QByteArray file = "Date,A,B\n";
    int k = 0;
    // The bar separates dates in the table only and never reaches the file. Each date gets a
    // running number and 40, two different numbers in range, so nothing but the date can get a row
    // refused.
    for (const QByteArray& d : dates.split('|')) {
        file += d + ',' + QByteArray::number(++k) + ",40\n";
    }
    Options o;
    const Result r = read(file, &o);
    QCOMPARE(int(o.dateForm), form);
    QCOMPARE(o.dayOrderSettled, settled);
    QCOMPARE(logOf(r), QStringList());
    QCOMPARE(dateOf(r.database, 1), first);
}

// One row whose date breaks the form the others settle: it alone is refused.
void TestCsvImport::malformedDatesRefused_data()
{
    QTest::addColumn<QByteArray>("good");
    QTest::addColumn<QByteArray>("bad");

    const QByteArray iso("2024-01-03|2024-01-06");
    const QByteArray dayFirst("2/1/2024|13/1/2024");
    QTest::newRow("ISO, separators mixed") << iso << QByteArray("2024-01/10");
    QTest::newRow("ISO, two-digit year") << iso << QByteArray("24-01-10");
    QTest::newRow("ISO, three-digit month") << iso << QByteArray("2024-001-10");
    QTest::newRow("ISO, text after the day") << iso << QByteArray("2024-01-10x");
    QTest::newRow("ISO, no day") << iso << QByteArray("2024-01-");
    QTest::newRow("day first, separators mixed") << dayFirst << QByteArray("20/1-2024");
    QTest::newRow("day first, two-digit year") << dayFirst << QByteArray("20/1/24");
    QTest::newRow("day first, text after the year") << dayFirst << QByteArray("20/1/2024x");
}

void TestCsvImport::malformedDatesRefused()
{
    QFETCH(QByteArray, good);
    QFETCH(QByteArray, bad);

    QByteArray file = "Date,A,B\n";
    int k = 0;
    for (const QByteArray& d : good.split('|'))
        file += d + ',' + QByteArray::number(++k) + ",40\n";
    file += bad + ",9,40\n";
    const Result r = read(file);
    QCOMPARE(logOf(r), QStringList{"Line 4: unreadable date \"" + QString::fromLatin1(bad) + '"'});
    QCOMPARE(r.kept(), 2);
}

// Each date form read against the calendar, on opening (dates read once, as the form
// is found) and on reading again with the same options: leap days, month lengths, the
// first and last years read, and the spellings of a month.
void TestCsvImport::daysAsTheCalendarHasThem_data()
{
    QTest::addColumn<QByteArray>("good");
    QTest::addColumn<QByteArray>("date");
    QTest::addColumn<QDate>("day"); // invalid: refused

    const QByteArray iso("2024-01-03|2024-01-06");
    const QByteArray dayFirst("2/1/2024|13/1/2024");
    const QByteArray monthFirst("1/2/2024|1/13/2024");
    const QByteArray names("3-Jan-2024|6-Jan-2024");
    const QByteArray compact("20240103|20240106");
    // The good dates are held by reference, so the arrays above must outlive the table. They do,
    // and the stream into newRow copies them. An empty {} for the day makes an invalid QDate,
    // which the test takes as a date to be refused.
    const struct {
        const char* name;
        const QByteArray& good;
        const char* date;
        QDate day;
    } cases[] = {
        {"ISO, leap day of a year of 400", iso, "2000-02-29", {2000, 2, 29}},
        {"ISO, no leap day in a year of 100", iso, "1900-02-29", {}},
        {"ISO, leap day of a year of 4", iso, "2024-02-29", {2024, 2, 29}},
        {"ISO, no leap day in another year", iso, "2023-02-29", {}},
        {"ISO, first day read", iso, "1000-01-01", {1000, 1, 1}},
        {"ISO, last day read", iso, "9999-12-31", {9999, 12, 31}},
        {"ISO, a year before 1000", iso, "0999-12-31", {}},
        {"ISO, month 13", iso, "2023-13-01", {}},
        {"ISO, month 0", iso, "2023-00-10", {}},
        {"ISO, day 0", iso, "2023-05-00", {}},
        {"ISO, 31 April", iso, "2023-04-31", {}},
        {"ISO, 31 December", iso, "1987-12-31", {1987, 12, 31}},
        {"day first, leap day", dayFirst, "29/2/2000", {2000, 2, 29}},
        {"day first, no leap day", dayFirst, "29/2/2100", {}},
        {"day first, 31 June", dayFirst, "31.6.2023", {}},
        {"month first, 30 September", monthFirst, "9-30-1999", {1999, 9, 30}},
        {"month first, 31 September", monthFirst, "9/31/1999", {}},
        {"month name, leap day", names, "29-Feb-1996", {1996, 2, 29}},
        {"month name, 29 February of 1900", names, "29-feb-1900", {}},
        {"month name, 32 January", names, "32-Jan-2023", {}},
        {"month name, Sept", names, "1-Sept-2023", {2023, 9, 1}},
        {"month name, SEPTEMBER", names, "1-SEPTEMBER-2023", {2023, 9, 1}},
        {"month name, a longer abbreviation", names, "1-Septe-2023", {}},
        {"month name, more than the name", names, "1-Mayo-2023", {}},
        {"month name, two letters", names, "1-Ju-2023", {}},
        {"month name, July", names, "4 july 1976", {1976, 7, 4}},
        {"month name, 31 November", names, "31-Nov-2011", {}},
        {"month name, December", names, "31-Dec-2011", {2011, 12, 31}},
        {"compact, leap day", compact, "20000229", {2000, 2, 29}},
        {"compact, no leap day", compact, "21000229", {}},
        {"compact, month 13", compact, "20231301", {}},
    };
    for (const auto& c : cases)
        QTest::newRow(c.name) << c.good << QByteArray(c.date) << c.day;
}

void TestCsvImport::daysAsTheCalendarHasThem()
{
    QFETCH(QByteArray, good);
    QFETCH(QByteArray, date);
    QFETCH(QDate, day);

    QByteArray file = "Date,A,B\n";
    int k = 0;
    for (const QByteArray& d : good.split('|'))
        file += d + ',' + QByteArray::number(++k) + ",40\n";
    file += date + ",9,40\n";
    Options o;
    const Result opened = read(file, &o);
    // The sheet is split again with the delimiter found, since a Sheet needs it when it is built.
    // This reading gets only the options, without anything detection may have read along the way.
    const Result again = read(Sheet(file, o.delimiter), o);
    for (const Result* r : {&opened, &again}) {
        if (!day.isValid()) {
            QCOMPARE(logOf(*r), QStringList{"Line 4: unreadable date \"" + QString::fromLatin1(date) + '"'});
            QCOMPARE(r->kept(), 2);
            continue;
        }
        QCOMPARE(logOf(*r), QStringList());
        QCOMPARE(r->kept(), 3);
        QList<QDate> days;
        for (int i = 1; i <= r->kept(); ++i)
            days << dateOf(r->database, i);
        // The place of the date among the records depends on its year: 1000-01-01 sorts first and
        // 9999-12-31 last. So the test looks for it anywhere instead of at a fixed record.
        QVERIFY2(days.contains(day), qPrintable(date));
    }
}

void TestCsvImport::choicesCanBeChanged()
{
    const QByteArray file = historyFile("columns-bonus-drawno.csv");
    const Sheet sheet(file, detectDelimiter(file));
    Options o = detect(sheet);

    // The bonus taken in: seven numbers a draw, the bonus last.
    o.columns[8].include = true;
    // Changing include alone leaves picks as it was detected. fitToData works it out again from
    // the columns now included, so the call has to follow the change.
    fitToData(sheet, o);
    QCOMPARE(o.picks, 7);
    Result r = read(sheet, o);
    QCOMPARE(r.kept(), 4);
    QCOMPARE(numbersOf(r.database, 1), (QList<int>{3, 11, 19, 27, 35, 48, 26}));

    // A lower highest number turns the rows with higher numbers away.
    o.highNum = 47;
    r = read(sheet, o);
    QCOMPARE(r.kept(), 2);
    QCOMPARE(logOf(r), (QStringList{"Line 2: number 49 is out of range 1..47", "Line 5: number 48 is out of range 1..47"}));

    // Month first instead: 13/01 is no month, so that row goes.
    o = detect(sheet);
    o.dateForm = DateForm::MonthDayYear;
    r = read(sheet, o);
    QCOMPARE(logOf(r), QStringList{"Line 2: unreadable date \"13/01/2024\""});
    // The oldest draw, 03/01, now reads as 1 March. The other two rows kept also have days that
    // pass for months, so they raise no error: a wrong day order shows only where the day is above
    // 12.
    QCOMPARE(dateOf(r.database, 1), QDate(2024, 3, 1));

    // Without the header its line is one more rejected row.
    o = detect(sheet, false);
    QVERIFY(!o.header);
    r = read(sheet, o);
    QCOMPARE(r.rowsRead, 5);
    QCOMPARE(logOf(r), QStringList{"Line 1: unreadable date \"Date\""});
}

// Opening a file reads its rows with what detection already found in them; reading
// the sheet again with the options detection gave must come to the same draws and log.
void TestCsvImport::openingReadsAsReadingAgain_data()
{
    QTest::addColumn<QByteArray>("file");
    for (const char* name : {"bad-rows.csv", "boule-chance.csv", "columns-bonus-drawno.csv", "one-column-blanks.csv",
                             "semicolons-dmy.txt", "sequence-zeros.csv", "us-mdy.csv", "z1-superzahl.csv"})
        QTest::newRow(name) << historyFile(name);

    QByteArray newest = weekly(2500);
    // The text ends in a line end, so the split leaves an empty last piece. The loop starts from
    // there and skips it; otherwise the reversed file would begin with a blank line after the
    // header.
    QList<QByteArray> lines = newest.split('\n');
    QByteArray oldest = lines.first() + '\n';
    for (qsizetype i = lines.size() - 1; i >= 1; --i)
        if (!lines.at(i).isEmpty())
            oldest += lines.at(i) + '\n';
    QTest::newRow("newest first, more than are kept") << newest;
    QTest::newRow("oldest first, more than are kept") << oldest;
    // Puts a repeated date next to several kinds of bad row, one of them with that same date, and
    // spells the month in different ways. The two readings must agree on which reason is given for
    // each row, not just on the counts.
    QTest::newRow("month names, bad rows and a repeated date") << QByteArray("Draw,Date,N1,N2,N3\n"
                                                                             "5,10-Jan-2024,7,8,9\n"
                                                                             "4,3 january 2024,1,2,3\n"
                                                                             "3,31-Feb-2024,4,5,6\n"
                                                                             "2,,4,5,6\n"
                                                                             "1,10-jan-2024,1,2,x\n"
                                                                             "0,10-JAN-2024,4,5,6\n"
                                                                             "9,17-Sept-2024,4,5\n"
                                                                             "8,24-Sep-2024,4,5,61\n");
}

void TestCsvImport::openingReadsAsReadingAgain()
{
    QFETCH(QByteArray, file);
    Options detected;
    const Result opened = read(file, &detected);
    const Result again = read(Sheet(file, detected.delimiter), detected);
    QCOMPARE(logOf(opened), logOf(again));
    QCOMPARE(opened.rowsRead, again.rowsRead);
    QCOMPARE(opened.rejected, again.rejected);
    QCOMPARE(opened.repeatedDates, again.repeatedDates);
    QCOMPARE(opened.leftOut, again.leftOut);
    QCOMPARE(opened.kept(), again.kept());
    // The log and the counts can agree while the cells differ, so the tables of draws and of setup
    // are compared as a whole too.
    QVERIFY(opened.database.DrawData == again.database.DrawData);
    QVERIFY(opened.database.DbSetup == again.database.DbSetup);
}

void TestCsvImport::quotedFields()
{
    const Sheet sheet("\"Date\",\"Note, with comma\",N\n"
                      "\"2024-01-03\",\"say \"\"hi\"\"\", 7 \n"
                      "2024-01-06,\"unclosed, 8\n"
                      "2024-01-07,x,9\n",
                      Delimiter::Comma);
    QCOMPARE(sheet.rows(), 4);
    QCOMPARE(sheet.field(0, 1), QByteArrayView("Note, with comma"));
    // A doubled quote inside a quoted field stands for one quote and does not end the field, so
    // the comma after the real closing quote still separates. In the next field the blanks around
    // 7 are dropped.
    QCOMPARE(sheet.field(1, 1), QByteArrayView("say \"hi\""));
    QCOMPARE(sheet.field(1, 2), QByteArrayView("7"));
    // A quote left open ends with its line and takes no later line with it.
    QCOMPARE(sheet.fieldCount(2), 2);
    QCOMPARE(sheet.line(3), 4);
    QCOMPARE(sheet.field(3, 2), QByteArrayView("9"));
}

void TestCsvImport::fieldValuesAsTheirText_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Delimiter>("delimiter");
    // Seven digits are the most that count as a number, so 1234567 is a value and 12345678 is
    // text. 0000000 is the number 0, not an empty field, and 9 9 is text because of the blank
    // inside.
    QTest::newRow("digits up to eight, padded") << QByteArray("12,0000000,12345678,1234567, 7 ,\t8\t,9 9\n") << Delimiter::Comma;
    QTest::newRow("quoted") << QByteArray("\"15\",\" 16 \",\"1\"\"2\",\"\",\"7\" ,x\"3\"\r\n\"4") << Delimiter::Comma;
    // The size must be given, because a QByteArray made from a literal alone would stop at the
    // first zero byte. Three octal digits complete an escape, so the 2 after \000 is a character
    // of its own. The 14 bytes include the zero that ends the literal.
    QTest::newRow("zero bytes") << QByteArray("1\0002,3\000,\000,4\n5\000", 14) << Delimiter::Comma;
    QTest::newRow("line ends") << QByteArray("1,2\r3,4\r\n\r\n5,\n,6,\r") << Delimiter::Comma;
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF" "7,8\n") << Delimiter::Comma;
    QTest::newRow("blanks") << QByteArray("  1  22\t333 \r\n\t4444\n") << Delimiter::Blanks;
    QTest::newRow("semicolons") << QByteArray("1 ;2; 3;-5;+5;5-6;\xD9\xA1\n") << Delimiter::Semicolon;
    QTest::newRow("tabs") << QByteArray("1\t\t 2 \t3\n") << Delimiter::Tab;
    // The first row has 71 fields, the second only one. Number and text must agree in whatever
    // fields are kept.
    QTest::newRow("wider than kept") << QByteArray("1,").repeated(70) + "2\n3\n" << Delimiter::Comma;
}

// The split reads a field of a few digits as it passes; that number, and the tags for
// nothing and for anything else, must be what the field's text says. Bytes held by a
// QByteArray over raw data have no zero byte after them, which the split stops at.
void TestCsvImport::fieldValuesAsTheirText()
{
    QFETCH(QByteArray, file);
    QFETCH(Delimiter, delimiter);
    // Works out the value from the text in the plain way. The digits are checked before toInt
    // because toInt also takes a sign: +5 and -5 must come out as text.
    const auto expected = [](QByteArrayView f) {
        if (f.isEmpty())
            return FieldEmpty;
        bool digits = f.size() <= 7;
        for (char c : f)
            digits = digits && c >= '0' && c <= '9';
        return digits ? qint32(f.toInt()) : FieldText;
    };
    // The bytes just past the raw array are 99, so a split that ran over the end would change the
    // result: a last field of 4 would become 499. fromRawData does not copy, so longer has to live
    // as long as raw is used.
    const QByteArray longer = file + "99";
    const QByteArray raw = QByteArray::fromRawData(longer.constData(), file.size());
    for (const QByteArray& bytes : {file, raw}) {
        const Sheet sheet(bytes, delimiter);
        QVERIFY(sheet.rows() > 0);
        for (int r = 0; r < sheet.rows(); ++r)
            for (int c = -1; c <= sheet.fieldCount(r); ++c)
                QVERIFY2(sheet.value(r, c) == expected(sheet.field(r, c)),
                         qPrintable(QStringLiteral("row %1, field %2").arg(r).arg(c)));
        // The same text split from an ordinary, zero-terminated array. Comparing fields catches a
        // raw split that is wrong in its text and its number alike, which the check above would
        // let through.
        const Sheet copy(file, delimiter);
        QCOMPARE(sheet.rows(), copy.rows());
        for (int r = 0; r < sheet.rows(); ++r) {
            QCOMPARE(sheet.fieldCount(r), copy.fieldCount(r));
            for (int c = 0; c < sheet.fieldCount(r); ++c)
                QCOMPARE(sheet.field(r, c), copy.field(r, c));
        }
    }
}

void TestCsvImport::nothingReadable_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("rowsRead");
    QTest::newRow("empty") << QByteArray() << 0;
    QTest::newRow("only a header") << QByteArray("Date,N1,N2\r\n") << 0;
    QTest::newRow("no dates") << QByteArray("a,b\n1,2\n3,4\n") << 2;
    // Two rows read out of three lines: as in the row above, the first line is not counted among
    // the rows.
    QTest::newRow("a .Lto file") << QByteArray("1,8,49,\"Lotto\"\r\n,0\r\n1,#2024-01-03#,1,2,3,4,5,6,0,0,0,0\r\n") << 2;
}

void TestCsvImport::nothingReadable()
{
    QFETCH(QByteArray, file);
    QFETCH(int, rowsRead);
    const Result r = read(file);
    QCOMPARE(r.kept(), 0);
    QCOMPARE(r.rowsRead, rowsRead);
    QCOMPARE(r.rejected + r.repeatedDates, rowsRead);
    // Even with nothing kept, the tables have their full size, so code that goes through a
    // database by the fixed limits can take this result as it is.
    QCOMPARE(r.database.DrawData.rows(), Limits::DrawRows);
    QCOMPARE(r.database.DbSetup.rows(), Limits::SetupRows);
}

// Runs the tests without creating an application object. The .moc include after it is needed
// because a class with Q_OBJECT is declared in a source file rather than in a header.
QTEST_APPLESS_MAIN(TestCsvImport)
#include "tst_csvimport.moc"
