#pragma once

#include "core/Cell.h"
#include "database/engine/RecordGrid.h"
#include "platform/WindowContext.h"

#include <QDate>
#include <QString>
#include <QWidget>

#include <array>

class EntryBox;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QuickHelp;
class TextGrid;
struct GameShape;
struct NewRow;
struct NumberRange;

// The database window: the records grid with the New row for typing draws, the
// per-number counts, the database setup boxes and the record tasks.
class LDbase : public QWidget {
    Q_OBJECT
public:
    LDbase(WindowContext& ctx, QWidget* parent = nullptr);

    // The Quick Help text, lines separated by CR LF.
    static QString helpText();

    // Refreshes the whole window from the shared state.
    void ShowDatabase();
    // Lays out the records grid; NumCols and HighNum come from the setup boxes.
    void MakeRecGrid();
    // Computes NextDate and shows it in the date box.
    void NextDrawDate();
    // Lays out the three count grids with their number headings.
    void MakeCountGrid();
    // Fills the count rows, sorts the statistic and writes the top-numbers caption.
    void ShowCounts();
    // Empties the records grid (unless CountsOnly) and the count rows.
    void ClearAllCels();
    void MakInvisible();
    void MakVisible();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QDate NextDate;
    float AllowDup = 0;
    int CountsOnly = 0;

    // Controls, named as the program names them.
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    std::array<QCheckBox*, 7> DaysofWeek{};
    EntryBox* InFileName = nullptr;
    EntryBox* HighNum = nullptr;
    EntryBox* NumCol = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label5 = nullptr;
    // The extra balls of the game: how many, and from which drum.
    QLabel* Label11 = nullptr;
    EntryBox* ExtraNum = nullptr;
    QComboBox* ExtraDrum = nullptr;
    EntryBox* ExtraHigh = nullptr;
    QCheckBox* Duponoff = nullptr;
    QLabel* Label10 = nullptr;
    QCheckBox* WhichCnt = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* InNew = nullptr;
    EntryBox* InDate = nullptr;
    std::array<EntryBox*, 10> DYourNumIn{};
    // The extra balls of the New row, after the visible number boxes.
    std::array<EntryBox*, 3> DExtraIn{};
    QPushButton* DCalc = nullptr;
    QPushButton* DCorrectRec = nullptr;
    QPushButton* DDeleteAll = nullptr;
    QPushButton* DGraphs = nullptr;
    QPushButton* DHelp = nullptr;
    QPushButton* DExit = nullptr;
    QPlainTextEdit* HelpBoxD = nullptr;
    TextGrid* DGrid1 = nullptr;
    TextGrid* DGrid2 = nullptr;
    TextGrid* DGrid3 = nullptr;
    TextGrid* DGrid4 = nullptr;
    // The counts of a second drum's balls, twenty a grid, under the main numbers' counts.
    // A bonus from the main drum is counted in a third row of DGrid2 .. DGrid4 instead.
    // Made on first need by extraCountGrid; null until then.
    std::array<TextGrid*, 3> DExtraGrid{};
    QLabel* Label3 = nullptr;

    WindowContext& m_ctx;
    QuickHelp* m_help = nullptr;
    // What rows 1 .. of the records grid show: that many records, formatted for that many
    // columns; -1 when the grid holds no rows formatted from the records.
    int m_gridRecords = -1;
    int m_gridCols = 0;
    // The statistic as this window last counted it, and what it counted it over, so
    // that an add can count its one record into it when nobody changed it since.
    struct CountedOver {
        int records = -1;
        int high = 0;
        int cols = 0;
        CountBy mode = CountBy::SinceDrawn;
        bool operator==(const CountedOver&) const = default;
    };
    IntTable m_counted;
    CountedOver m_countedOver;
    // The second drum's range typed last, offered again when a second drum is chosen.
    int m_lastDrumHigh = 0;
    static constexpr int DefaultDrumHigh = 10;
    // Set while the window hides itself: the focus leaving a box then is not the user's.
    bool m_leaving = false;

    SharedState& st() const { return m_ctx.app.state; }
    App& app() const { return m_ctx.app; }

    // Construction and load (LDbase.cpp).
    void buildControls();
    void load();
    // How the records changed since the grid showed `before` of them; `snapshot` (when
    // given) holds them, for the record numbers of the rows kept. After a task the rows
    // past the records are emptied; after an add they are left as they are.
    struct RecordRowsChange {
        int before = 0;
        RecordChange change;
        const RecordSnapshot* snapshot = nullptr;
        bool emptyRest = false;
    };
    // The refresh of ShowDatabase with the records grid filled again, or, given a
    // change, with only the rows of the records that changed redone.
    void refresh(const RecordRowsChange* rows);
    void fillRecordGrid();
    // Brings the records grid up to date after a change; false when the grid does not
    // show the records the change starts from, and the caller fills it instead.
    bool updateRecordRows(const RecordRowsChange& rows);
    void emptyRecordRows(int from);
    // CalcNumStat, or addNewestToNumStat after an add when the statistic is the one
    // this window counted over the records before it.
    void countNumbers(bool newestAdded);
    NewRow newRow() const;
    int visibleBoxes() const;
    int visibleExtraBoxes() const;
    // Places the extra-ball boxes after the visible number boxes and shows as many as
    // the game draws.
    void placeExtraBoxes();
    void showGameSetup();
    // Makes room for the extra balls' counts: the records grid gives up the height of a
    // bonus row in each count grid or of the second drum's grids; a game without extra
    // balls keeps the layout it always had.
    void layOutExtraCounts();
    // Fills the bonus rows or the second drum's grids with the statistic CountMode picks.
    void showExtraCounts();
    TextGrid* extraCountGrid(int k);

    // Record entry (LDbase.cpp).
    void DCalcClick();
    void AddRec();
    void InDateLostFocus();
    void DYourNumInEnter(int index);
    void onExtraEnter(int index);
    void WhichCntClick();
    void DGrid1Click(int row, int col);

    // Record tasks (LDbaseTasks.cpp).
    void DCorrectRecClick();
    void CorrectRec();
    void InsertRec();
    void storeTaskRow(int recMode, void (*store)(SharedState&, const NewRow&));
    void DeleteRec();
    void sortAndRefresh();
    void endTask(const RecordSnapshot& before);
    void sortRecords();

    // Setup boxes and the remaining buttons (LDbaseSetup.cpp).
    void InFileNameLostFocus();
    // The range check of a setup box, then no layout change while records exist.
    bool leaveSetupBox(EntryBox* box, NumberRange range, int message, int current);
    void HighNumLostFocus();
    void NumColLostFocus();
    void onExtraNumLeave();
    void onExtraDrumChosen(int index);
    void onExtraHighLeave();
    // The game with its extra balls changed, laid out as the range and picks are.
    void changeGame(const GameShape& shape);
    void DDeleteAllClick();
    void DGraphsClick();
    void DExitClick();
};
