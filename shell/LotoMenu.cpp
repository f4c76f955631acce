#include "shell/LotoMenu.h"

#include "core/App.h"
#include "core/Names.h"
#include "core/Program.h"
#include "core/TicketHooks.h"
#include "database/DatabaseWindows.h"
#include "database/engine/DatabasePrintout.h"
#include "database/engine/DrawHistoryFiles.h"
#include "platform/HelpViewer.h"
#include "platform/ProgramFont.h"
#include "platform/Twips.h"
#include "platform/WindowContext.h"
#include "shell/StartUp.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>

namespace {
constexpr int ButtonWidth = 4200;
constexpr int ButtonHeight = 480;
constexpr int ButtonRowTop = 1920;
constexpr int ButtonRowStep = 600;
// Eight rows of buttons; the menu is a row taller than the tool windows' 6405 twips.
constexpr int Rows = 8;
constexpr int MenuHeight = 7005;
constexpr int ColumnLeft[] = {360, 4920};
constexpr int HelpContext = 2;
} // namespace

LotoMenu::LotoMenu(WindowContext& ctx, QWidget* parent)
    : QWidget(parent)
    , m_ctx(ctx)
{
    setObjectName(WindowName::LotoMenu);
    setAutoFillBackground(true);
    setFixedSize(Twips::size(9480, MenuHeight));

    Label2 = new QLabel(Program::Name, this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(bannerFont());
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setGeometry(Twips::rect(240, 120, 9000, 720));

    MyName = new QLabel(this);
    MyName->setObjectName(QStringLiteral("MyName"));
    MyName->setAlignment(Qt::AlignCenter);
    MyName->setGeometry(Twips::rect(240, 840, 9000, 360));
    MyName->hide();

    auto* label3 = new QLabel(this);
    label3->setObjectName(QStringLiteral("Label3"));
    label3->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    label3->setGeometry(Twips::rect(240, 1230, 9000, 60));

    InfoLabel = new QLabel(this);
    InfoLabel->setObjectName(QStringLiteral("InfoLabel"));
    InfoLabel->setAlignment(Qt::AlignCenter);
    InfoLabel->setGeometry(Twips::rect(2400, 1320, 4680, 540));
    InfoLabel->hide();

    // Tickets checked since My Tickets was last opened, beside the file in memory.
    TicketNotice = new QLabel(this);
    TicketNotice->setObjectName(QStringLiteral("TicketNotice"));
    TicketNotice->setAlignment(Qt::AlignCenter);
    TicketNotice->setWordWrap(true);
    QFont noticeFont = TicketNotice->font();
    noticeFont.setBold(true);
    TicketNotice->setFont(noticeFont);
    TicketNotice->setGeometry(Twips::rect(7140, 1320, 2100, 540));
    TicketNotice->hide();

    auto* label4 = new QLabel(this);
    label4->setObjectName(QStringLiteral("Label4"));
    label4->setFrameStyle(QFrame::VLine | QFrame::Sunken);
    label4->setGeometry(Twips::rect(4710, ButtonRowTop, 60, (Rows - 1) * ButtonRowStep + ButtonHeight));

    connect(addButton("PickForm", QStringLiteral("&Pick-a-Winner"), 0, 0), &QPushButton::clicked, this, &LotoMenu::PickFormClick);
    connect(addButton("DBaseForm", QStringLiteral("&View and Edit Database"), 0, 1), &QPushButton::clicked, this, &LotoMenu::DBaseFormClick);
    connect(addButton("CheckWin", QStringLiteral("Check &Winners"), 0, 2), &QPushButton::clicked, this, &LotoMenu::CheckWinClick);
    connect(addButton("SelectRec", QStringLiteral("&Extract between two Dates"), 0, 3), &QPushButton::clicked, this, &LotoMenu::SelectRecClick);
    connect(addButton("ShowGraph1", QStringLiteral("Show &Graphs"), 0, 4), &QPushButton::clicked, this, &LotoMenu::ShowGraph1Click);
    connect(addButton("InvTrack", QStringLiteral("&Investment Tracker"), 0, 5), &QPushButton::clicked, this, &LotoMenu::InvTrackClick);
    connect(addButton("PtrFnt", QStringLiteral("Persona&lize Settings"), 0, 6), &QPushButton::clicked, this,
            [this] { runModalThenMenu(WindowName::ChangeFnt); });
    connect(addButton("WheelsBut", QStringLiteral("W&heels"), 0, 7), &QPushButton::clicked, this,
            [this] { openTool(WindowName::LWheels); });
    connect(addButton("LoadFile", QStringLiteral("&Open a File from Disk"), 1, 0), &QPushButton::clicked, this, &LotoMenu::LoadFileClick);
    connect(addButton("SaveFile", QStringLiteral("&Save File to Disk"), 1, 1), &QPushButton::clicked, this, &LotoMenu::SaveFileClick);
    connect(addButton("PrintDbase", QStringLiteral("Print &Current Database"), 1, 2), &QPushButton::clicked, this, &LotoMenu::PrintDbaseClick);
    connect(addButton("HowtoUse", QStringLiteral("How to &Use the Program"), 1, 3), &QPushButton::clicked, this, &LotoMenu::HowtoUseClick);
    connect(addButton("AboutMe", QStringLiteral("&About..."), 1, 4), &QPushButton::clicked, this,
            [this] { runModalThenMenu(WindowName::AboutBox); });
    connect(addButton("OddsFair", QStringLiteral("O&dds and Fairness"), 1, 5), &QPushButton::clicked, this, [this] { openTool(WindowName::OddsWindow); });
    connect(addButton("MyTickets", QStringLiteral("My &Tickets"), 1, 6), &QPushButton::clicked, this, &LotoMenu::myTickets);
    connect(addButton("Exit1Butt", QStringLiteral("E&xit from Program"), 1, 7), &QPushButton::clicked, this, &LotoMenu::Exit1ButtClick);
}

QPushButton* LotoMenu::addButton(const char* name, const QString& caption, int column, int row)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(Twips::rect(ColumnLeft[column], ButtonRowTop + row * ButtonRowStep, ButtonWidth, ButtonHeight));
    return button;
}

void LotoMenu::refreshLabels()
{
    const SharedState& s = m_ctx.state();
    MyName->setText(s.UserName);
    MyName->setVisible(!s.UserName.isEmpty());
    // A title too long for the label is shortened at its end; centred, it would lose both ends.
    const QString pad = QStringLiteral("  ");
    const int room = InfoLabel->contentsRect().width() - InfoLabel->fontMetrics().horizontalAdvance(pad + pad);
    const QString title = InfoLabel->fontMetrics().elidedText(s.DbTitle, Qt::ElideRight, room);
    InfoLabel->setText(QStringLiteral(" File in Memory \n") + pad + title + pad);
    InfoLabel->setVisible(!s.DbTitle.isEmpty());
    const QString notice = m_ctx.app.tickets ? m_ctx.app.tickets->menuNotice() : QString();
    TicketNotice->setText(notice);
    TicketNotice->setVisible(!notice.isEmpty());
}

bool LotoMenu::hasRecords()
{
    if (m_ctx.state().NumRecs >= 1)
        return true;
    m_ctx.app.message(Msg::NoRecordsToWorkWith);
    return false;
}

void LotoMenu::runModalThenMenu(const QString& name)
{
    if (!m_ctx.nav.isRegistered(name))
        return;
    hide();
    m_ctx.nav.openModal(name);
    m_ctx.nav.showMenu();
}

void LotoMenu::openTool(const QString& name)
{
    if (!m_ctx.nav.open(name))
        m_ctx.nav.showMenu();
}

void LotoMenu::PickFormClick()
{
    if (m_ctx.nav.isRegistered(WindowName::Lottery))
        openTool(WindowName::Lottery);
}

void LotoMenu::DBaseFormClick()
{
    if (!m_ctx.nav.isRegistered(WindowName::LDbase))
        return;
    hide();
    // The database window puts the pointer back once its grids are built.
    m_ctx.app.feedback.setBusy(true);
    openTool(WindowName::LDbase);
}

void LotoMenu::CheckWinClick()
{
    if (hasRecords() && m_ctx.nav.isRegistered(WindowName::LCheckWin))
        openTool(WindowName::LCheckWin);
}

void LotoMenu::SelectRecClick()
{
    if (!hasRecords() || !m_ctx.nav.isRegistered(WindowName::Extract))
        return;
    hide();
    m_ctx.nav.openModal(WindowName::Extract);
    openTool(WindowName::LDbase);
}

void LotoMenu::ShowGraph1Click()
{
    if (!hasRecords() || !m_ctx.nav.isRegistered(WindowName::LGraph))
        return;
    m_ctx.state().GraphCaller = GraphFrom::Menu;
    openTool(WindowName::LGraph);
}

void LotoMenu::InvTrackClick()
{
    if (m_ctx.nav.isRegistered(WindowName::LInvTrack))
        openTool(WindowName::LInvTrack);
}

void LotoMenu::myTickets()
{
    if (m_ctx.nav.isRegistered(WindowName::MyTickets))
        openTool(WindowName::MyTickets);
}

void LotoMenu::PrintDbaseClick()
{
    PrintDbase(m_ctx.app);
}

void LotoMenu::LoadFileClick()
{
    hide();
    if (std::optional<DrawHistory> history = openFileFromDisk(m_ctx.app))
        runImportPreview(m_ctx.nav, std::move(*history));
    // The database window comes up after a cancel too, with whatever is in memory.
    openTool(WindowName::LDbase);
}

void LotoMenu::SaveFileClick()
{
    hide();
    saveFileToDisk(m_ctx.app);
    m_ctx.nav.showMenu();
}

void LotoMenu::HowtoUseClick()
{
    HelpViewer::showHelp(m_ctx, HelpContext);
}

void LotoMenu::Exit1ButtClick()
{
    SharedState& s = m_ctx.state();
    if (s.DbChanged == 1 && s.NumRecs != 0) {
        if (!m_ctx.app.mayDiscardRecords())
            return;
        s.DbChanged = 0;
    }
    if (s.DbChanged != 1)
        s.DbChanged = 0;
    Q_EMIT exitRequested();
}
