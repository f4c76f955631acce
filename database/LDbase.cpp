#include "database/LDbase.h"

#include "core/App.h"
#include "core/GameShape.h"
#include "core/Names.h"
#include "core/NumberBox.h"
#include "core/ShortDate.h"
#include "core/TextFormat.h"
#include "core/TicketHooks.h"
#include "database/engine/RecordRules.h"
#include "platform/Controls.h"
#include "platform/EntryBox.h"
#include "platform/ExtraBallColors.h"
#include "platform/TextGrid.h"
#include "platform/Twips.h"
#include "stats/ExtraStats.h"
#include "stats/NumberStats.h"
#include "stats/TopNumbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace {

// The setup rows, the New row and the records grid under them: the frame holds a
// fourth row for the extra balls.
constexpr int SetupRowTop = 270;
constexpr int SetupRowStep = 330;
constexpr int NewRowTop = 1680;
constexpr int RecordGridTop = 2010;
constexpr int RecordGridBottom = 4260;
constexpr int NumberBoxLeft = 2280;
constexpr int NumberBoxWidth = 600;
// The count grids fill the window down to CountsBottom, rows of CountRowHeight with a
// frame of GridFrame; the counts' caption and the records grid sit above them. The
// extra balls' counts take the margin under them too.
constexpr int CountsBottom = 6270;
constexpr int ExtraCountsBottom = 6360;
constexpr int CountRowHeight = 240;
constexpr int GridFrame = 30;
constexpr int GridGap = 60;
constexpr int CountCaptionHeight = 300;
constexpr int CountColumnWidth = 440;
// A second drum's grid names itself in a heading column, its twenty balls a little
// narrower than the main numbers' so that it fits the window.
constexpr int DrumHeadingWidth = 900;
constexpr int DrumColumnWidth = 420;

// The extra balls in a colour of their own, as every tool shows them.
const QColor& ExtraBoxColor = ExtraBallColors::Box;
const QColor& ExtraCellColor = ExtraBallColors::Cell;
const QColor& ExtraTextColor = ExtraBallColors::Text;

TextGrid* makeGrid(QWidget* parent, const char* name)
{
    auto* grid = new TextGrid(parent);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setRowHeightTwips(240);
    return grid;
}

} // namespace

LDbase::LDbase(WindowContext& ctx, QWidget* parent)
    : QWidget(parent)
    , m_ctx(ctx)
{
    setObjectName(WindowName::LDbase);
    setFixedSize(Twips::size(9480, 6405));
    buildControls();
    load();
}

void LDbase::buildControls()
{
    App& a = app();

    Frame1 = new QGroupBox(QStringLiteral(" Database setup "), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(Twips::rect(60, 0, 4260, SetupRowTop + 3 * SetupRowStep + 360));
    const int rowTop[4]
        = {SetupRowTop, SetupRowTop + SetupRowStep, SetupRowTop + 2 * SetupRowStep, SetupRowTop + 3 * SetupRowStep};
    Label1 = Controls::label(Frame1, QStringLiteral("Label1"), QStringLiteral(" Title"), 60, rowTop[0], 900, 300);
    InFileName = Controls::entryBox(a, Frame1, QStringLiteral("InFileName"), 960, rowTop[0], 3180, 300, Label1);
    Label6 = Controls::label(Frame1, QStringLiteral("Label6"),
                             QStringLiteral(" Numbers in the lottery Range from 1 to"), 60, rowTop[1], 3420, 300);
    HighNum = Controls::entryBox(a, Frame1, QStringLiteral("HighNum"), 3600, rowTop[1], 540, 300, Label6);
    Controls::setRange(HighNum, 1, Limits::MaxHighNum);
    Label5 = Controls::label(Frame1, QStringLiteral("Label5"),
                             QStringLiteral(" Total number of Picks allowed in lottery"), 60, rowTop[2], 3420, 300);
    NumCol = Controls::entryBox(a, Frame1, QStringLiteral("NumCol"), 3600, rowTop[2], 540, 300, Label5);
    Controls::setRange(NumCol, 1, Limits::MaxPicks);
    Label11
        = Controls::label(Frame1, QStringLiteral("Label11"), QStringLiteral(" Extra balls"), 60, rowTop[3], 960, 300);
    ExtraNum = Controls::entryBox(a, Frame1, QStringLiteral("ExtraNum"), 1020, rowTop[3], 420, 300, Label11);
    ExtraDrum = new QComboBox(Frame1);
    ExtraDrum->setObjectName(QStringLiteral("ExtraDrum"));
    ExtraDrum->setGeometry(Twips::rect(1500, rowTop[3], 2040, 300));
    ExtraDrum->addItems({QStringLiteral("from the main drum"), QStringLiteral("from a 2nd drum, 1 to")});
    ExtraHigh = Controls::entryBox(a, Frame1, QStringLiteral("ExtraHigh"), 3600, rowTop[3], 540, 300);
    Controls::setSpokenName(ExtraDrum, QStringLiteral("Extra balls drawn"));
    Controls::setSpokenName(ExtraHigh, QStringLiteral("Extra balls from a 2nd drum, 1 to"));
    Controls::setRange(ExtraHigh, 1, Limits::MaxHighNum);

    Frame2 = new QGroupBox(QStringLiteral("Auto Date Advanced"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(Twips::rect(4380, 0, 2040, 1140));
    for (int i = 0; i < 7; ++i) {
        auto* box = new QCheckBox(DayNames[i], Frame2);
        box->setObjectName(QStringLiteral("DaysofWeek_%1").arg(i));
        box->setGeometry(Twips::rect(90 + (i % 3) * 645, 270 + (i / 3) * 270, 645, 255));
        connect(box, &QCheckBox::toggled, this, [this, i](bool on) { setDrawDay(st(), i + 1, on); });
        DaysofWeek[static_cast<std::size_t>(i)] = box;
    }

    Label10 = Controls::label(this, QStringLiteral("Label10"), QStringLiteral(" Allow      dupli-      cates"), 6480,
                              60, 660, 720);
    Label10->setWordWrap(true);
    Duponoff = new QCheckBox(QStringLiteral("Y"), this);
    Duponoff->setObjectName(QStringLiteral("Duponoff"));
    Duponoff->setGeometry(Twips::rect(6540, 840, 540, 255));
    // Its caption is only "Y": the label above says what it allows.
    Controls::setSpokenName(Duponoff, QStringLiteral("Allow duplicates"));
    connect(Duponoff, &QCheckBox::toggled, this, [this](bool on) { AllowDup = on ? 1.0f : 0.0f; });

    DCalc = Controls::button(this, QStringLiteral("DCalc"), QStringLiteral("&Add Record"), 7200, 60, 1110, 375);
    DCorrectRec
        = Controls::button(this, QStringLiteral("DCorrectRec"), QStringLiteral("Correct &Record"), 8340, 60, 1110, 375);
    DDeleteAll
        = Controls::button(this, QStringLiteral("DDeleteAll"), QStringLiteral("&Delete All"), 7200, 480, 1110, 375);
    DGraphs = Controls::button(this, QStringLiteral("DGraphs"), QStringLiteral("&Show Graph"), 8340, 480, 1110, 375);
    DHelp = Controls::button(this, QStringLiteral("DHelp"), QStringLiteral("Quick &Help"), 7200, 900, 1110, 375);
    DExit = Controls::button(this, QStringLiteral("DExit"), QStringLiteral("E&xit to Menu"), 8340, 900, 1110, 375);
    for (QPushButton* b : {DCalc, DCorrectRec, DDeleteAll, DGraphs, DHelp, DExit})
        b->installEventFilter(this);

    InNew = Controls::label(this, QStringLiteral("InNew"), QStringLiteral("New"), 60, NewRowTop, 900, 300);
    InNew->setAlignment(Qt::AlignCenter);
    // A style sheet, since the desktop's platform theme may ignore a label's palette.
    InNew->setStyleSheet(
        QStringLiteral("color: %1").arg(Controls::readableRed(palette().color(QPalette::Window)).name()));
    InDate = Controls::entryBox(a, this, QStringLiteral("InDate"), 960, NewRowTop, 1320, 300);
    InDate->setAlignment(Qt::AlignCenter);
    InDate->setKeys(EntryBox::Keys::Date);
    Controls::setSpokenName(InDate, QStringLiteral("New record: date"));
    for (int i = 0; i < 10; ++i) {
        auto* box = new EntryBox(a, this);
        box->setObjectName(QStringLiteral("DYourNumIn_%1").arg(i));
        box->setGeometry(Twips::rect(NumberBoxLeft + i * NumberBoxWidth, NewRowTop, NumberBoxWidth, 300));
        box->setAlignment(Qt::AlignCenter);
        box->setKeys(EntryBox::Keys::Digits);
        box->onEnter = [this, i] { DYourNumInEnter(i); };
        Controls::setSpokenName(box, QStringLiteral("New record: number %1").arg(i + 1));
        DYourNumIn[static_cast<std::size_t>(i)] = box;
    }
    for (int i = 0; i < Game::MaxExtra; ++i) {
        auto* box = new EntryBox(a, this);
        box->setObjectName(QStringLiteral("DExtraIn_%1").arg(i));
        box->setAlignment(Qt::AlignCenter);
        box->setKeys(EntryBox::Keys::Digits);
        QPalette p = box->palette();
        p.setColor(QPalette::Base, ExtraBoxColor);
        box->setPalette(p);
        box->onEnter = [this, i] { onExtraEnter(i); };
        box->hide();
        DExtraIn[static_cast<std::size_t>(i)] = box;
    }
    InDate->setNextFocus(DYourNumIn[0]);
    InDate->onLeave = [this] {
        if (!m_leaving)
            InDateLostFocus();
    };
    Label3 = Controls::label(this, QStringLiteral("Label3"), QString(), 8400, NewRowTop, 1020, 300);

    DGrid1 = makeGrid(this, "DGrid1");
    DGrid1->setAccessibleName(QStringLiteral("Records"));
    DGrid1->move(Twips::point(60, RecordGridTop));
    DGrid1->resize(DGrid1->width(), Twips::toPixels(RecordGridBottom - RecordGridTop));
    connect(DGrid1, &TextGrid::clicked, this, &LDbase::DGrid1Click);

    WhichCnt = new QCheckBox(this);
    WhichCnt->setObjectName(QStringLiteral("WhichCnt"));
    WhichCnt->setGeometry(Twips::rect(60, 4320, 300, 255));
    connect(WhichCnt, &QCheckBox::clicked, this, [this] { WhichCntClick(); });
    Label4 = Controls::label(this, QStringLiteral("Label4"), QStringLiteral("Showing the number of times drawn"), 390,
                             4320, 9030, 255, WhichCnt);

    const char* countNames[] = {"DGrid2", "DGrid3", "DGrid4"};
    TextGrid** countGrids[] = {&DGrid2, &DGrid3, &DGrid4};
    for (int i = 0; i < 3; ++i) {
        TextGrid* g = makeGrid(this, countNames[i]);
        g->setFixedCols(0);
        g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        g->setGeometry(Twips::rect(60, 4620 + i * 570, 8800 + 30, 510));
        g->setAccessibleName(QStringLiteral("Counts of numbers %1 to %2").arg(20 * i + 1).arg(20 * i + 20));
        *countGrids[i] = g;
    }
    // The second drum's grids are made when a game first needs them (extraCountGrid):
    // most games have none, and each grid costs as much to make as the window's labels.

    HelpBoxD = helpBox(this, QStringLiteral("HelpBoxD"), 60, NewRowTop, 9360, 6300 - NewRowTop);
    HelpBoxD->setReadOnly(true);
    m_help = new QuickHelp(a, DHelp, HelpBoxD, &LDbase::helpText, QuickHelp::Typing::Beeps);

    // The setup boxes and their buttons (LDbaseSetup.cpp).
    InFileName->setKeys(EntryBox::Keys::NoQuote);
    InFileName->setClearOnClick(false);
    InFileName->setNextFocus(DYourNumIn[0]);
    InFileName->installEventFilter(this);
    InFileName->onLeave = [this] { InFileNameLostFocus(); };
    HighNum->setKeys(EntryBox::Keys::Digits);
    // Whatever the filter decides, the first key typed empties the setup boxes.
    HighNum->setRefusedKeyEmpties(true);
    HighNum->setNextFocus(DYourNumIn[0]);
    HighNum->onLeave = [this] {
        if (!m_leaving)
            HighNumLostFocus();
    };
    NumCol->setKeys(EntryBox::Keys::Digits);
    NumCol->setRefusedKeyEmpties(true);
    NumCol->setNextFocus(HighNum);
    NumCol->onLeave = [this] {
        if (!m_leaving)
            NumColLostFocus();
    };
    for (EntryBox* box : {ExtraNum, ExtraHigh}) {
        box->setKeys(EntryBox::Keys::Digits);
        box->setRefusedKeyEmpties(true);
    }
    // The drum's choice is open only once there are extra balls: Enter checks the count
    // first, then moves on to the choice or, with no extra balls, to the New row.
    ExtraNum->onEnter = [this] {
        onExtraNumLeave();
        (ExtraDrum->isEnabled() ? static_cast<QWidget*>(ExtraDrum) : DYourNumIn[0])->setFocus(Qt::OtherFocusReason);
    };
    ExtraNum->onLeave = [this] {
        if (!m_leaving)
            onExtraNumLeave();
    };
    ExtraHigh->setNextFocus(DYourNumIn[0]);
    ExtraHigh->onLeave = [this] {
        if (!m_leaving)
            onExtraHighLeave();
    };
    ExtraNum->setToolTip(QStringLiteral("Balls drawn after the main numbers: 0 to 3"));
    ExtraDrum->setToolTip(QStringLiteral("A bonus from the main drum, or balls of a second drum with a range of "
                                         "their own"));
    connect(ExtraDrum, &QComboBox::activated, this, &LDbase::onExtraDrumChosen);
    ExtraDrum->installEventFilter(this);

    connect(DCalc, &QPushButton::clicked, this, [this] { DCalcClick(); });
    connect(DCorrectRec, &QPushButton::clicked, this, [this] { DCorrectRecClick(); });
    connect(DDeleteAll, &QPushButton::clicked, this, [this] { DDeleteAllClick(); });
    connect(DGraphs, &QPushButton::clicked, this, [this] { DGraphsClick(); });
    connect(DExit, &QPushButton::clicked, this, [this] { DExitClick(); });

    setTabOrder(InDate, DYourNumIn[0]);
    for (int i = 0; i + 1 < 10; ++i)
        setTabOrder(DYourNumIn[static_cast<std::size_t>(i)], DYourNumIn[static_cast<std::size_t>(i + 1)]);
    setTabOrder(DYourNumIn[9], DExtraIn[0]);
    for (std::size_t i = 0; i + 1 < DExtraIn.size(); ++i)
        setTabOrder(DExtraIn[i], DExtraIn[i + 1]);
    setTabOrder(DExtraIn.back(), DCalc);
}

void LDbase::load()
{
    SharedState& s = st();
    m_ctx.nav.setCaption(QStringLiteral(" View and Edit Database Records"));
    Duponoff->setChecked(false);
    AllowDup = 0;
    s.TopText = QStringList(4, QString());

    InFileName->setText(s.DbTitle);

    WhichCnt->setChecked(true);
    WhichCntClick();

    s.ClickedRec = 0;

    // The refresh above has laid out and filled every grid and computed the next draw
    // date from the same state; doing it all again here would show nothing new.
    if (s.NumRecs > 0) {
        for (int d = 1; d <= 7; ++d) {
            if (numericValue(s.DbSetup.at(d, 1)) != 0)
                DaysofWeek[static_cast<std::size_t>(d - 1)]->setChecked(true);
        }
    }
    app().feedback.setBusy(false);
}

int LDbase::visibleBoxes() const
{
    return std::clamp<int>(st().NumCols - 2, 0, 10);
}

int LDbase::visibleExtraBoxes() const
{
    return Game::shapeOf(st()).extra;
}

NewRow LDbase::newRow() const
{
    NewRow row;
    row.date = InDate->text();
    for (int i = 0; i < visibleBoxes(); ++i)
        row.numbers << DYourNumIn[static_cast<std::size_t>(i)]->text();
    for (int i = 0; i < visibleExtraBoxes(); ++i)
        row.extras << DExtraIn[static_cast<std::size_t>(i)]->text();
    return row;
}

void LDbase::placeExtraBoxes()
{
    const int extra = visibleExtraBoxes();
    for (int i = 0; i < Game::MaxExtra; ++i) {
        EntryBox* box = DExtraIn[static_cast<std::size_t>(i)];
        box->setGeometry(
            Twips::rect(NumberBoxLeft + (visibleBoxes() + i) * NumberBoxWidth, NewRowTop, NumberBoxWidth, 300));
        box->setVisible(i < extra);
    }
}

void LDbase::showGameSetup()
{
    const GameShape shape = Game::shapeOf(st());
    ExtraNum->setText(countPlaces(shape.extra));
    ExtraDrum->setCurrentIndex(shape.secondDrum() ? 1 : 0);
    ExtraDrum->setEnabled(shape.extra > 0);
    ExtraHigh->setText(shape.secondDrum() ? twoPlaces(shape.extraHigh) : QString());
    ExtraHigh->setEnabled(shape.secondDrum());
}

void LDbase::MakeRecGrid()
{
    SharedState& s = st();
    s.CGridRows = static_cast<qint16>(s.NumRecs + 24);

    int cols = cInt(Val(NumCol->text())) + 2;
    if (cols > 12) {
        cols = 12;
        NumCol->setText(QStringLiteral("10"));
    }
    int high = cInt(Val(HighNum->text()));
    if (high > 60) {
        high = 60;
        HighNum->setText(QStringLiteral("60"));
    }
    setRecordShape(s, cols, high);
    // More picks leave room for fewer extra balls: ten numbers a draw in all.
    GameShape shape = Game::shapeOf(s);
    if (shape.extra > 0 && numericValue(s.DbSetup.at(Game::ExtraCountRow, 1)) != shape.extra)
        Game::setShape(s, shape);

    // Only the boxes that go are hidden: hiding a box that has the focus would move it on.
    for (int i = 0; i < 10; ++i)
        DYourNumIn[static_cast<std::size_t>(i)]->setVisible(i < visibleBoxes());
    placeExtraBoxes();

    // Outside a fill: rows added at the end, headings and widths that stay the same
    // leave the rows shown as they are.
    const int gridCols = std::max(cols, 1) + shape.extra;
    if (DGrid1->cols() != gridCols)
        m_gridRecords = -1;
    DGrid1->setSize(s.CGridRows, gridCols);
    for (int c = 0; c < gridCols; ++c)
        DGrid1->setColWidth(c, c == 0 ? 900 : (c == 1 ? 1320 : 580));
    DGrid1->setText(0, 0, QStringLiteral("Record"));
    if (gridCols > 1)
        DGrid1->setText(0, 1, QStringLiteral("Date"));
    for (int c = 2; c < cols; ++c)
        DGrid1->setText(0, c, Str(c - 1));
    for (int c = 2; c < gridCols; ++c) {
        const bool extra = c >= cols;
        if (extra)
            DGrid1->setText(0, c, extraBallHeading(shape, c - cols));
        DGrid1->setColumnColors(c, extra ? ExtraCellColor : QColor(), extra ? ExtraTextColor : QColor());
    }
    DGrid1->resize(Twips::toPixels(gridCols * 600 + 1340), DGrid1->height());
}

void LDbase::fillRecordGrid()
{
    const SharedState& s = st();
    const int n = std::clamp<int>(s.NumRecs, 0, s.DrawData.rows() - 1);
    DGrid1->beginFill();
    if (DGrid1->rows() < n + 1)
        DGrid1->setRows(n + 1);
    for (int k = 1; k <= n; ++k)
        DGrid1->setRowTexts(k, recordRowTexts(s, n + 1 - k));
    DGrid1->endFill();
    m_gridRecords = n;
    m_gridCols = DGrid1->cols();
}

bool LDbase::updateRecordRows(const RecordRowsChange& rows)
{
    const SharedState& s = st();
    const int now = std::clamp<int>(s.NumRecs, 0, s.DrawData.rows() - 1);
    const int before = rows.before;
    const int kept = rows.change.kept;
    const int keptNewest = rows.change.keptNewest;
    if (m_gridRecords != before || m_gridCols != DGrid1->cols() || kept + keptNewest > std::min(before, now)
        || DGrid1->rows() < std::max(before, now) + 2)
        return false;

    // Grid row k shows record count + 1 - k: the newest records kept stay in the top
    // rows, the oldest kept at the bottom of the records, and the rows between are the
    // ones that changed.
    const int first = keptNewest + 1;
    const int wereChanged = before - kept - keptNewest;
    const int changed = now - kept - keptNewest;
    if (changed > wereChanged)
        DGrid1->insertRows(first + wereChanged, changed - wereChanged);
    else if (changed < wereChanged)
        DGrid1->removeRows(first + changed, wereChanged - changed);
    // The rows past the records stay where they were, and the grid keeps its row count.
    if (now > before)
        DGrid1->removeRows(now + 1, now - before);
    else if (now < before)
        DGrid1->insertRows(now + 1, before - now);

    for (int k = first; k < first + changed; ++k)
        DGrid1->setRowTexts(k, recordRowTexts(s, now + 1 - k));
    if (rows.snapshot) {
        for (int r : renumberedRecords(*rows.snapshot, rows.change, s))
            DGrid1->setText(now + 1 - r, 0, recordNumberText(s.DrawData.at(r, 0)));
    }
    if (rows.emptyRest)
        emptyRecordRows(now + 1);
    m_gridRecords = now;
    return true;
}

void LDbase::emptyRecordRows(int from)
{
    // Cell by cell: the rows past the records are nearly always empty already, and an
    // empty cell emptied again costs the view nothing.
    for (int r = from; r < DGrid1->rows(); ++r)
        for (int c = 0; c < DGrid1->cols(); ++c)
            DGrid1->setText(r, c, QString());
}

void LDbase::ShowDatabase()
{
    refresh(nullptr);
}

void LDbase::refresh(const RecordRowsChange* rows)
{
    SharedState& s = st();
    NumCol->setText(twoPlaces(s.NumCols - 2));
    HighNum->setText(twoPlaces(s.HighNum));
    MakeRecGrid();
    MakeCountGrid();
    NextDrawDate();
    if (!rows || !updateRecordRows(*rows)) {
        // After a task the records grid is emptied first, as ClearAllCels does.
        if (rows && rows->emptyRest)
            DGrid1->fillBlock(1, 0, DGrid1->rows() - 1, DGrid1->cols() - 1, QString());
        fillRecordGrid();
    }
    InNew->setText(QStringLiteral("New"));
    InDate->setText(ShortDate::format(NextDate));
    for (int i = 0; i < visibleBoxes(); ++i)
        DYourNumIn[static_cast<std::size_t>(i)]->clear();
    for (EntryBox* box : DExtraIn)
        box->clear();
    showGameSetup();
    countNumbers(false);
    ShowCounts();
}

void LDbase::countNumbers(bool newestAdded)
{
    SharedState& s = st();
    const CountedOver over{s.NumRecs, s.HighNum, s.NumCols, s.CountMode};
    CountedOver before = over;
    before.records = over.records - 1;
    if (newestAdded && m_countedOver == before && s.NumStat == m_counted)
        addNewestToNumStat(s);
    else
        CalcNumStat(s);
    m_counted = s.NumStat;
    m_countedOver = over;
}

void LDbase::NextDrawDate()
{
    int flagged = 0;
    NextDate = ::NextDrawDate(st(), app().clock.today(), &flagged);
    if (flagged >= 1 && flagged <= 7)
        DaysofWeek[static_cast<std::size_t>(flagged - 1)]->setChecked(true);
    InDate->setText(ShortDate::format(NextDate));
}

void LDbase::MakeCountGrid()
{
    const int high = st().HighNum;
    const int rows = Game::shapeOf(st()).sameDrumBonus() ? 3 : 2;
    int first = 1;
    for (TextGrid* g : {DGrid2, DGrid3, DGrid4}) {
        g->beginFill();
        g->setSize(rows, 20);
        for (int c = 0; c < 20; ++c) {
            g->setColWidth(c, CountColumnWidth);
            const int n = first + c;
            g->setText(0, c, n <= high ? Str(n) : QString());
        }
        g->endFill();
        first += 20;
    }
    layOutExtraCounts();
}

void LDbase::layOutExtraCounts()
{
    const GameShape shape = Game::shapeOf(st());
    const bool bonus = shape.sameDrumBonus();
    const int drumHigh = shape.secondDrum() ? std::min<int>(shape.extraHigh, Limits::MaxHighNum) : 0;
    const int drumGrids = (drumHigh + 19) / 20;
    const int mainRows = bonus ? 3 : 2;
    const int mainHeight = mainRows * CountRowHeight + GridFrame;
    const int drumHeight = 2 * CountRowHeight + GridFrame;
    // The second drum's grids stand one on another, a block under the main numbers'.
    const int bottom = shape.hasExtra() ? ExtraCountsBottom : CountsBottom;
    const int drumTop = bottom - drumGrids * drumHeight;
    const int mainBottom = drumGrids > 0 ? drumTop - GridGap : bottom;
    const int mainTop = mainBottom - 3 * mainHeight - 2 * GridGap;
    const int captionTop = mainTop - CountCaptionHeight;

    DGrid1->resize(DGrid1->width(), Twips::toPixels(captionTop - GridGap - RecordGridTop));
    WhichCnt->move(Twips::point(60, captionTop));
    Label4->move(Twips::point(390, captionTop));
    int i = 0;
    for (TextGrid* g : {DGrid2, DGrid3, DGrid4}) {
        g->setRows(mainRows);
        g->setGeometry(
            Twips::rect(60, mainTop + i * (mainHeight + GridGap), 20 * CountColumnWidth + GridFrame, mainHeight));
        const QString numbers = QStringLiteral("numbers %1 to %2").arg(20 * i + 1).arg(20 * i + 20);
        if (bonus) {
            // In the colour of the bonus column of the records grid, as far as the range goes.
            for (int c = 0; c < g->cols(); ++c) {
                const bool inRange = 20 * i + c + 1 <= shape.high;
                g->setCellColors(2, c, inRange ? ExtraCellColor : QColor(), inRange ? ExtraTextColor : QColor());
            }
            g->setAccessibleName(QStringLiteral("Counts of %1, the bonus balls' under them").arg(numbers));
            g->setToolTip(QStringLiteral("In blue: the same numbers drawn as the bonus ball"));
        } else {
            g->setAccessibleName(QStringLiteral("Counts of %1").arg(numbers));
            g->setToolTip(QString());
        }
        ++i;
    }

    for (int k = 0; k < int(DExtraGrid.size()); ++k) {
        if (k >= drumGrids) {
            if (TextGrid* g = DExtraGrid[static_cast<std::size_t>(k)])
                g->hide();
            continue;
        }
        TextGrid* g = extraCountGrid(k);
        g->show();
        const int first = 20 * k + 1;
        QStringList headings{k == 0 ? QStringLiteral("2nd drum") : QString()};
        for (int n = first; n < first + 20; ++n) {
            headings << (n <= drumHigh ? Str(n) : QString());
            const bool inRange = n <= drumHigh;
            g->setColumnColors(n - first + 1, inRange ? ExtraCellColor : QColor(), inRange ? ExtraTextColor : QColor());
        }
        g->setRowTexts(0, headings);
        g->setGeometry(
            Twips::rect(60, drumTop + k * drumHeight, DrumHeadingWidth + 20 * DrumColumnWidth + GridFrame, drumHeight));
        g->setAccessibleName(QStringLiteral("Counts of the second drum's balls %1 to %2")
                                 .arg(first)
                                 .arg(std::min(first + 19, drumHigh)));
    }
}

TextGrid* LDbase::extraCountGrid(int k)
{
    TextGrid*& g = DExtraGrid[static_cast<std::size_t>(k)];
    if (g)
        return g;
    g = makeGrid(this, "DExtraGrid");
    g->setObjectName(QStringLiteral("DExtraGrid_%1").arg(k));
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setSize(2, 21);
    g->setColWidth(0, DrumHeadingWidth);
    for (int c = 1; c <= 20; ++c)
        g->setColWidth(c, DrumColumnWidth);
    // In the focus chain where it stands, under the main numbers' counts.
    setTabOrder(k == 0 ? DGrid4 : DExtraGrid[static_cast<std::size_t>(k - 1)], g);
    return g;
}

void LDbase::showExtraCounts()
{
    const SharedState& s = st();
    const GameShape shape = Game::shapeOf(s);
    if (!shape.hasExtra())
        return;
    const ExtraStat stat = calcExtraStat(s);
    const auto countsFrom = [&](int first) {
        QStringList texts;
        for (int n = first; n < first + 20; ++n)
            texts << (n <= stat.high ? QString::number(stat.value(n, s.CountMode)) : QString());
        return texts;
    };
    if (shape.sameDrumBonus()) {
        int first = 1;
        for (TextGrid* g : {DGrid2, DGrid3, DGrid4}) {
            if (g->rows() > 2)
                g->setRowTexts(2, countsFrom(first));
            first += 20;
        }
        return;
    }
    for (int k = 0; k < int(DExtraGrid.size()); ++k) {
        TextGrid* g = DExtraGrid[static_cast<std::size_t>(k)];
        if (!g || g->isHidden())
            continue;
        QStringList texts{
            k > 0 ? QString()
                  : (s.CountMode == CountBy::TimesDrawn ? QStringLiteral("drawn") : QStringLiteral("since"))};
        texts << countsFrom(20 * k + 1);
        g->setRowTexts(1, texts);
    }
}

void LDbase::ShowCounts()
{
    SharedState& s = st();
    s.TopText = QStringList(4, QString());
    // Each count cell gets its final text at once, the ones past HighNum an empty one:
    // what emptying the count rows and filling them shows, with only the counts that
    // changed redrawn.
    const int high = std::min<int>(s.HighNum, Limits::MaxHighNum);
    int first = 1;
    for (TextGrid* g : {DGrid2, DGrid3, DGrid4}) {
        QStringList texts;
        for (int n = first; n < first + 20; ++n)
            texts << (n <= high ? QString::number(s.NumStat.at(n, 1)) : QString());
        g->setRowTexts(1, texts);
        first += 20;
    }
    showExtraCounts();

    SortNumStat(s);
    if (const QString caption = topNumbersCaption(s); !caption.isEmpty())
        Label4->setText(caption);
}

void LDbase::WhichCntClick()
{
    st().CountMode = WhichCnt->isChecked() ? CountBy::TimesDrawn : CountBy::SinceDrawn;
    CountsOnly = 1;
    ClearAllCels();
    // The records are as the grid shows them: only the counts change.
    const int n = std::clamp<int>(st().NumRecs, 0, st().DrawData.rows() - 1);
    const RecordRowsChange unchanged{n, {n, 0}};
    refresh(&unchanged);
    CountsOnly = 0;
}

void LDbase::DGrid1Click(int row, int)
{
    st().ClickedRec = cInt(Val(DGrid1->text(row, 0)));
}

void LDbase::DYourNumInEnter(int index)
{
    if (index + 1 < visibleBoxes())
        DYourNumIn[static_cast<std::size_t>(index + 1)]->setFocus(Qt::OtherFocusReason);
    else if (visibleExtraBoxes() > 0)
        DExtraIn[0]->setFocus(Qt::OtherFocusReason);
    else
        DCalc->setFocus(Qt::OtherFocusReason);
}

void LDbase::onExtraEnter(int index)
{
    if (index + 1 < visibleExtraBoxes())
        DExtraIn[static_cast<std::size_t>(index + 1)]->setFocus(Qt::OtherFocusReason);
    else
        DCalc->setFocus(Qt::OtherFocusReason);
}

void LDbase::InDateLostFocus()
{
    if (const std::optional<QDate> d = ShortDate::parse(InDate->text())) {
        InDate->setText(ShortDate::format(*d));
        return;
    }
    app().message(Msg::NotADate);
    InDate->setFocus(Qt::OtherFocusReason);
}

void LDbase::DCalcClick()
{
    m_help->close();
    RowCheck check = addButtonCheck(newRow(), AllowDup != 0);
    if (check.ok())
        check = extraRepeatCheck(st(), newRow(), AllowDup != 0);
    if (!check.ok()) {
        if (check.arg1.isEmpty())
            app().message(check.message);
        else
            app().message(check.message, check.arg1);
        return;
    }
    switch (st().RecMode) {
    case RecTask::Correct: CorrectRec(); break;
    case RecTask::Insert: InsertRec(); break;
    default: AddRec(); break;
    }
}

void LDbase::AddRec()
{
    SharedState& s = st();
    const NewRow row = newRow();
    const RowCheck check = addRecCheck(s, row);
    if (!check.ok()) {
        if (check.arg1.isEmpty())
            app().message(check.message);
        else
            app().message(check.message, check.arg1);
        return;
    }

    app().feedback.setBusy(true);
    if (s.CGridRows <= s.NumRecs + 4)
        MakeRecGrid();
    const int before = std::clamp<int>(s.NumRecs, 0, s.DrawData.rows() - 1);
    storeNewRecord(s, row);
    s.DbChanged = 1;
    const int added = s.NumRecs;
    // Every record stored before keeps its place and its number: the new one is a row
    // on top.
    if (!updateRecordRows({before, {before, 0}}))
        fillRecordGrid();
    NextDrawDate();
    for (EntryBox* box : DYourNumIn)
        box->clear();
    for (EntryBox* box : DExtraIn)
        box->clear();
    countNumbers(true);
    ShowCounts();
    DYourNumIn[0]->setFocus(Qt::OtherFocusReason);
    app().feedback.setBusy(false);
    // The draw checks the kept tickets of its date.
    announceRecords(app(), added, added);
}

bool LDbase::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == InFileName && event->type() == QEvent::MouseButtonPress) {
        // A click lets the user edit the old title instead of replacing it.
        st().InputState = 1;
        return false;
    }
    if (event->type() == QEvent::Shortcut) {
        // A button pressed by its Alt key takes the focus first, so the box being left runs
        // its leave check (title stored, range checked) before the button acts, as on a click.
        if (auto* button = qobject_cast<QPushButton*>(watched); button && !button->hasFocus())
            button->setFocus(Qt::ShortcutFocusReason);
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == ExtraDrum && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            // On to the second drum's range, or to the New row when there is none.
            (ExtraHigh->isEnabled() ? static_cast<QWidget*>(ExtraHigh) : DYourNumIn[0])->setFocus(Qt::OtherFocusReason);
            return true;
        }
        auto* button = qobject_cast<QPushButton*>(watched);
        if (button && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            button->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
