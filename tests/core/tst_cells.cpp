#include "core/Cell.h"
#include "core/ShortDate.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <variant>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

Q_DECLARE_METATYPE(Cell)
Q_DECLARE_METATYPE(std::optional<qint16>)
Q_DECLARE_METATYPE(std::optional<QDate>)

class TstCells : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { ShortDate::useLocale(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void cleanupTestCase() { ShortDate::useLocale(QLocale::system()); }

    void indexOutsideATableAborts_data();
    void indexOutsideATableAborts();
    void copiesAndMovesBetweenKinds_data();
    void copiesAndMovesBetweenKinds();
    void equalCells_data();
    void equalCells();
    void askingForAnotherKindThrows();
    void rowsVisitedAsRowGivesThem_data();
    void rowsVisitedAsRowGivesThem();
    void val_data();
    void val();
    void numericValueOfEveryKind_data();
    void numericValueOfEveryKind();
    void cellTextOfEveryKind_data();
    void cellTextOfEveryKind();
    void numberTextReadsBack();
    void dateValueOfCells_data();
    void dateValueOfCells();
    void toInt16RoundsHalvesToEven_data();
    void toInt16RoundsHalvesToEven();
    void cintClampsOutOfRange_data();
    void cintClampsOutOfRange();
    void shortDateFollowsLocale_data();
    void shortDateFollowsLocale();
    void parseReadsWhatFormatWrites_data();
    void parseReadsWhatFormatWrites();
    void parseAcceptsTypedVariants_data();
    void parseAcceptsTypedVariants();
    void parseRejects_data();
    void parseRejects();
};

void TstCells::indexOutsideATableAborts_data()
{
    QTest::addColumn<bool>("cells"); // a CellTable, else an IntTable
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    // The draw table's shape: row 2003 lies inside the last row block's storage.
    QTest::newRow("cells: the row after the last") << true << 2003 << 0;
    QTest::newRow("cells: row -1") << true << -1 << 0;
    QTest::newRow("cells: the column after the last") << true << 0 << 12;
    QTest::newRow("numbers: the row after the last") << false << 2003 << 0;
}

// A read outside a table ends the program, in the builds the tests and the fuzzers run,
// rather than returning a neighbouring cell.
void TstCells::indexOutsideATableAborts()
{
    QFETCH(bool, cells);
    QFETCH(int, row);
    QFETCH(int, col);
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // Without the test library's crash report, which would start a debugger.
        std::signal(SIGABRT, SIG_DFL);
        ::close(STDERR_FILENO);
        if (cells) {
            CellTable table(2003, 12);
            table.at(2002, 11) = Cell::integer(1);
            ::_exit(table.at(row, col).isEmpty() ? 0 : 1);
        }
        IntTable table(2003, 12);
        ::_exit(table.at(row, col));
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT, qPrintable(QString::number(status)));
}

namespace {

// One cell of every kind, a shared text and an empty one among them.
QList<std::pair<const char*, Cell>> cellsOfEveryKind()
{
    return {
        {"empty", Cell()},
        {"integer", Cell::integer(-7)},
        {"number", Cell::number(12.5)},
        {"date", Cell::date(QDate(2026, 3, 7))},
        {"null date", Cell::date(QDate())},
        {"text", Cell::text(QStringLiteral("Sub Total"))},
        {"empty text", Cell::text(QString())},
    };
}

} // namespace

void TstCells::copiesAndMovesBetweenKinds_data()
{
    QTest::addColumn<Cell>("target");
    QTest::addColumn<Cell>("source");
    for (const auto& [targetName, target] : cellsOfEveryKind())
        for (const auto& [sourceName, source] : cellsOfEveryKind())
            QTest::addRow("%s over %s", sourceName, targetName) << target << source;
}

// A cell holds a text beside its other kinds by hand: every way of giving a cell another
// one's value must leave it that value, the source unchanged unless moved, and nothing
// freed twice or leaked (the sanitizer build runs this).
void TstCells::copiesAndMovesBetweenKinds()
{
    QFETCH(Cell, target);
    QFETCH(Cell, source);
    const Cell original = source;

    Cell copied = target;
    copied = source;
    QCOMPARE(copied, original);
    QCOMPARE(source, original);

    Cell moved = target;
    Cell from = source;
    moved = std::move(from);
    QCOMPARE(moved, original);

    Cell constructed(source);
    QCOMPARE(constructed, original);
    Cell moveConstructed(std::move(constructed));
    QCOMPARE(moveConstructed, original);

    Cell a = target;
    Cell b = source;
    swap(a, b);
    QCOMPARE(a, original);
    QCOMPARE(b, target);

    Cell self = source;
    Cell& alias = self;
    self = alias;
    QCOMPARE(self, original);
    self = std::move(alias);
    QCOMPARE(self, original);

    // A table cell written over and over, as the work tables are.
    CellTable table(2, 2);
    table.at(1, 1) = target;
    table.at(1, 1) = source;
    QCOMPARE(table.at(1, 1), original);
}

void TstCells::equalCells_data()
{
    QTest::addColumn<Cell>("a");
    QTest::addColumn<Cell>("b");
    QTest::addColumn<bool>("equal");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("empty") << Cell() << Cell() << true;
    QTest::newRow("same number") << Cell::number(5) << Cell::number(5) << true;
    QTest::newRow("zero and negative zero") << Cell::number(0.0) << Cell::number(-0.0) << true;
    QTest::newRow("NaN is not itself") << Cell::number(nan) << Cell::number(nan) << false;
    QTest::newRow("numbers a hair apart") << Cell::number(5) << Cell::number(5.000000001) << false;
    QTest::newRow("integer and number of one value") << Cell::integer(5) << Cell::number(5) << false;
    QTest::newRow("integer 0 and empty") << Cell::integer(0) << Cell() << false;
    QTest::newRow("same date") << Cell::date(QDate(2026, 3, 7)) << Cell::date(QDate(2026, 3, 7)) << true;
    QTest::newRow("dates a day apart") << Cell::date(QDate(2026, 3, 7)) << Cell::date(QDate(2026, 3, 8)) << false;
    QTest::newRow("same text") << Cell::text("49") << Cell::text("49") << true;
    QTest::newRow("text and number") << Cell::text("49") << Cell::number(49) << false;
    QTest::newRow("empty text and empty") << Cell::text(QString()) << Cell() << false;
}

void TstCells::equalCells()
{
    QFETCH(Cell, a);
    QFETCH(Cell, b);
    QFETCH(bool, equal);
    QCOMPARE(a == b, equal);
    QCOMPARE(b == a, equal);
}

void TstCells::askingForAnotherKindThrows()
{
    QVERIFY_THROWS_EXCEPTION(std::bad_variant_access, Cell::integer(5).asNumber());
    QVERIFY_THROWS_EXCEPTION(std::bad_variant_access, Cell::number(5).asInteger());
    QVERIFY_THROWS_EXCEPTION(std::bad_variant_access, Cell().asDate());
    QVERIFY_THROWS_EXCEPTION(std::bad_variant_access, Cell::number(5).asText());
    QCOMPARE(Cell::integer(5).ifNumber(), nullptr);
    QCOMPARE(*Cell::number(5).ifNumber(), 5.0);
}

void TstCells::rowsVisitedAsRowGivesThem_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    // Rows 5, 64 and 130 are written: the blocks of rows 0-63, 64-127 and 128-191.
    QTest::newRow("the whole table") << 1 << 199;
    QTest::newRow("across a block's end") << 60 << 70;
    QTest::newRow("one row") << 130 << 130;
    QTest::newRow("into a block never written") << 150 << 199;
    QTest::newRow("only a block never written") << 192 << 199;
    QTest::newRow("none") << 5 << 4;
}

// The loop over rows that looks a block up once must visit just the rows row() has cells
// for, in order, with the same cells.
void TstCells::rowsVisitedAsRowGivesThem()
{
    QFETCH(int, first);
    QFETCH(int, last);
    CellTable table(200, 3);
    for (int r : {5, 64, 130})
        table.at(r, 2) = Cell::number(r);

    QList<std::pair<int, const Cell*>> expected;
    for (int r = first; r <= last; ++r)
        if (const Cell* row = table.row(r))
            expected.append({r, row});
    QList<std::pair<int, const Cell*>> visited;
    table.forEachRow(first, last, [&](int r, const Cell* row) { visited.append({r, row}); });
    QCOMPARE(visited, expected);
}

void TstCells::val_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("no number") << "abc" << 0.0;
    QTest::newRow("leading blanks") << "   12" << 12.0;
    QTest::newRow("tabs and line feeds") << "\t\n\r7" << 7.0;
    QTest::newRow("blanks inside") << " 1 2" << 12.0;
    QTest::newRow("negative fraction") << "-3.5" << -3.5;
    QTest::newRow("plus sign") << "+2" << 2.0;
    QTest::newRow("lone sign") << "-" << 0.0;
    QTest::newRow("lone point") << "." << 0.0;
    QTest::newRow("point first") << ".5" << 0.5;
    QTest::newRow("trailing point") << "5." << 5.0;
    QTest::newRow("second point stops") << "1.2.3" << 1.2;
    QTest::newRow("letters stop") << "12abc" << 12.0;
    QTest::newRow("minus after digits stops") << "1-2" << 1.0;
    QTest::newRow("no exponent") << "1e5" << 1.0;
    QTest::newRow("comma is not a point") << "1,5" << 1.0;
    QTest::newRow("right-justified box") << " 7" << 7.0;
    QTest::newRow("money text") << "12.34" << 12.34;
}

void TstCells::val()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(Val(text), expected);
}

void TstCells::numericValueOfEveryKind_data()
{
    QTest::addColumn<Cell>("cell");
    QTest::addColumn<double>("expected");
    QTest::newRow("empty") << Cell() << 0.0;
    QTest::newRow("integer") << Cell::integer(-17) << -17.0;
    QTest::newRow("number") << Cell::number(25.5) << 25.5;
    QTest::newRow("text") << Cell::text(" 42 apples") << 42.0;
    QTest::newRow("date is not a number") << Cell::date(QDate(2026, 3, 7)) << 0.0;
}

void TstCells::numericValueOfEveryKind()
{
    QFETCH(Cell, cell);
    QFETCH(double, expected);
    QCOMPARE(numericValue(cell), expected);
}

void TstCells::cellTextOfEveryKind_data()
{
    QTest::addColumn<Cell>("cell");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << Cell() << "";
    QTest::newRow("integer") << Cell::integer(49) << "49";
    QTest::newRow("negative integer") << Cell::integer(-32768) << "-32768";
    QTest::newRow("whole number has no point") << Cell::number(2.0) << "2";
    QTest::newRow("negative zero") << Cell::number(-0.0) << "0";
    QTest::newRow("fraction") << Cell::number(0.1) << "0.1";
    QTest::newRow("negative fraction") << Cell::number(-25.75) << "-25.75";
    QTest::newRow("large, no exponent") << Cell::number(1e20) << "100000000000000000000";
    QTest::newRow("small, no exponent") << Cell::number(1e-7) << "0.0000001";
    QTest::newRow("date") << Cell::date(QDate(2026, 3, 7)) << "3/7/2026";
    QTest::newRow("text unchanged") << Cell::text(" Sub Total ") << " Sub Total ";
}

void TstCells::cellTextOfEveryKind()
{
    QFETCH(Cell, cell);
    QFETCH(QString, expected);
    QCOMPARE(cellText(cell), expected);
}

void TstCells::numberTextReadsBack()
{
    // Whatever a number cell shows must read back as the same value through Val,
    // or a saved and reloaded table drifts.
    for (double v : {1.0 / 3.0, 0.1 + 0.2, -123456.789, 12.34, 5e-5, 1234567890123.5}) {
        const QString t = cellText(Cell::number(v));
        QVERIFY2(!t.contains(u'e') && !t.contains(u'E'), qPrintable(t));
        QCOMPARE(Val(t), v);
    }
}

void TstCells::dateValueOfCells_data()
{
    QTest::addColumn<Cell>("cell");
    QTest::addColumn<std::optional<QDate>>("expected");
    QTest::newRow("date") << Cell::date(QDate(2026, 12, 16)) << std::optional(QDate(2026, 12, 16));
    QTest::newRow("typed text") << Cell::text("12/16/2026") << std::optional(QDate(2026, 12, 16));
    QTest::newRow("text not a date") << Cell::text("16 Dec") << std::optional<QDate>();
    QTest::newRow("empty") << Cell() << std::optional<QDate>();
    QTest::newRow("number") << Cell::number(46000) << std::optional<QDate>();
    QTest::newRow("invalid date") << Cell::date(QDate()) << std::optional<QDate>();
}

void TstCells::dateValueOfCells()
{
    QFETCH(Cell, cell);
    QFETCH(std::optional<QDate>, expected);
    QCOMPARE(dateValue(cell), expected);
}

void TstCells::toInt16RoundsHalvesToEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<std::optional<qint16>>("expected");
    using R = std::optional<qint16>;
    QTest::newRow("2.5") << 2.5 << R(2);
    QTest::newRow("3.5") << 3.5 << R(4);
    QTest::newRow("0.5") << 0.5 << R(0);
    QTest::newRow("-2.5") << -2.5 << R(-2);
    QTest::newRow("-3.5") << -3.5 << R(-4);
    QTest::newRow("below half") << 24.4999 << R(24);
    QTest::newRow("above half") << 24.5001 << R(25);
    QTest::newRow("max") << 32767.4 << R(32767);
    QTest::newRow("max half rounds out") << 32767.5 << R();
    QTest::newRow("min half rounds in") << -32768.5 << R(-32768);
    QTest::newRow("below min") << -32769.0 << R();
    QTest::newRow("far above") << 1e9 << R();
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << R();
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << R();
}

void TstCells::toInt16RoundsHalvesToEven()
{
    QFETCH(double, value);
    QFETCH(std::optional<qint16>, expected);
    QCOMPARE(toInt16(value), expected);
}

void TstCells::cintClampsOutOfRange_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("in range halves to even") << 6.5 << 6;
    QTest::newRow("above max") << 40000.0 << 32767;
    QTest::newRow("below min") << -40000.0 << -32768;
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << 0;
}

void TstCells::cintClampsOutOfRange()
{
    QFETCH(double, value);
    QFETCH(int, expected);
    QCOMPARE(int(cInt(value)), expected);
}

void TstCells::shortDateFollowsLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");
    QTest::newRow("en_US short year widened") << QLocale("en_US") << "M/d/yyyy" << "3/7/2026";
    QTest::newRow("de_DE") << QLocale("de_DE") << "dd.MM.yyyy" << "07.03.2026";
    QTest::newRow("en_GB") << QLocale("en_GB") << "dd/MM/yyyy" << "07/03/2026";
    QTest::newRow("fr_FR") << QLocale("fr_FR") << "dd/MM/yyyy" << "07/03/2026";
    QTest::newRow("ja_JP year first") << QLocale("ja_JP") << "yyyy/MM/dd" << "2026/03/07";
    QTest::newRow("nl_NL dashes") << QLocale("nl_NL") << "dd-MM-yyyy" << "07-03-2026";
    QTest::newRow("C month name") << QLocale::c() << "yyyy-MM-dd" << "2026-03-07";
    QTest::newRow("hu_HU dot and blank") << QLocale("hu_HU") << "yyyy-MM-dd" << "2026-03-07";
    QTest::newRow("bg_BG quoted suffix") << QLocale("bg_BG") << "yyyy-MM-dd" << "2026-03-07";
}

void TstCells::shortDateFollowsLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    ShortDate::useLocale(locale);
    QCOMPARE(ShortDate::pattern(), pattern);
    QCOMPARE(ShortDate::format(QDate(2026, 3, 7)), text);
    QCOMPARE(cellText(Cell::date(QDate(2026, 3, 7))), text);
}

void TstCells::parseReadsWhatFormatWrites_data()
{
    QTest::addColumn<QLocale>("locale");
    for (const char* name : {"en_US", "de_DE", "en_GB", "ja_JP", "zh_CN", "C"})
        QTest::newRow(name) << QLocale(QString::fromLatin1(name));
}

void TstCells::parseReadsWhatFormatWrites()
{
    QFETCH(QLocale, locale);
    ShortDate::useLocale(locale);
    for (QDate d : {QDate(2026, 1, 1), QDate(2026, 12, 31), QDate(2024, 2, 29), QDate(1999, 10, 5), QDate(2049, 7, 4)}) {
        const QString t = ShortDate::format(d);
        QCOMPARE(ShortDate::parse(t), std::optional(d));
    }
}

void TstCells::parseAcceptsTypedVariants_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("expected");
    const QLocale us("en_US");
    const QLocale de("de_DE");
    const QLocale ja("ja_JP");
    QTest::newRow("us padded") << us << "03/07/2026" << QDate(2026, 3, 7);
    QTest::newRow("us dashes") << us << "3-7-2026" << QDate(2026, 3, 7);
    QTest::newRow("us points") << us << "3.7.2026" << QDate(2026, 3, 7);
    QTest::newRow("us two-digit year 49") << us << "3/7/49" << QDate(2049, 3, 7);
    QTest::newRow("us two-digit year 50") << us << "3/7/50" << QDate(1950, 3, 7);
    QTest::newRow("us two-digit year 00") << us << "1/2/00" << QDate(2000, 1, 2);
    QTest::newRow("us blanks around") << us << "  12/16/2026 \t" << QDate(2026, 12, 16);
    QTest::newRow("de unpadded") << de << "7.3.2026" << QDate(2026, 3, 7);
    QTest::newRow("de slashes") << de << "16/12/2026" << QDate(2026, 12, 16);
    QTest::newRow("ja year first") << ja << "2026-3-7" << QDate(2026, 3, 7);
    QTest::newRow("ja two-digit year first") << ja << "26/03/07" << QDate(2026, 3, 7);
}

void TstCells::parseAcceptsTypedVariants()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(QDate, expected);
    ShortDate::useLocale(locale);
    QCOMPARE(ShortDate::parse(text), std::optional(expected));
}

void TstCells::parseRejects_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    const QLocale us("en_US");
    const QLocale de("de_DE");
    QTest::newRow("empty") << us << "";
    QTest::newRow("blanks") << us << "   ";
    QTest::newRow("two fields") << us << "3/7";
    QTest::newRow("four fields") << us << "3/7/20/26";
    QTest::newRow("mixed separators") << us << "3/7-2026";
    QTest::newRow("month 13") << us << "13/7/2026";
    QTest::newRow("day 0") << us << "3/0/2026";
    QTest::newRow("Feb 29 in a common year") << us << "2/29/2026";
    QTest::newRow("day and month swapped past 12") << us << "16/12/2026";
    QTest::newRow("de order rejects us text") << de << "12/16/2026";
    QTest::newRow("three-digit year") << us << "3/7/202";
    QTest::newRow("five-digit year") << us << "3/7/20260";
    QTest::newRow("three-digit day") << us << "3/007/2026";
    QTest::newRow("empty field") << us << "3//2026";
    QTest::newRow("letters") << us << "Mar/7/2026";
    QTest::newRow("blank inside") << us << "3/ 7/2026";
    QTest::newRow("sign") << us << "-3/7/2026";
    QTest::newRow("non-ASCII digits") << us << QString::fromUtf8("٣/٧/٢٠٢٦");
    QTest::newRow("year 0") << us << "3/7/0000";
    QTest::newRow("trailing text") << us << "3/7/2026x";
}

void TstCells::parseRejects()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    ShortDate::useLocale(locale);
    QCOMPARE(ShortDate::parse(text), std::optional<QDate>());
}

QTEST_MAIN(TstCells)
#include "tst_cells.moc"
